/*
 * Builds the character and item selection screen and connects its three parts: the screen manager,
 * the item manager and the store. The managers come first, since the controls, grid, lists and
 * panels are built by storing pointers in them and by binding buttons to their methods. Controls
 * and balances go on a lower canvas, and the lists, get-more panels and warnings on a higher one.
 * The templates must be registered before the scene is built, because models and followers are
 * looked up by name.
 */
#include "game/scenes/ItemSelectionScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/characters/ItemCatalogue.h"
#include "game/characters/ItemManager.h"
#include "game/characters/ItemSelectionManager.h"
#include "game/common/Tags.h"
#include "game/economy/CurrencyBalance.h"
#include "game/rewards/StoreManager.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/StartupScene.h"
#include "game/templates/ArenaControllers.h"
#include "game/templates/CharacterDressing.h"
#include "game/templates/EconomyUi.h"
#include "game/templates/FollowerTemplates.h"
#include "game/templates/ItemToggleBar.h"
#include "game/templates/SelectionCards.h"
#include "game/templates/UiFactory.h"
#include "game/widgets/WarningPopup.h"

namespace skyrun {

namespace {

using UF = UiFactory;
using Screen = ItemSelectionManager;

// Turns a method of the screen into a button callback. The callback keeps a Ref instead of a plain
// pointer, so a press after the screen is gone does nothing.
std::function<void()> On(Screen& screen, void (Screen::*call)()) {
    Ref<Screen> ref = &screen;
    return [ref, call] {
        if (ref) (ref.Get()->*call)();
    };
}

void BuildCamera(World& world) {
    GameObject* camera = world.CreateObject("Main Camera");
    camera->SetTag(Tags::kMainCamera);
    // Looking a little below the character leaves room for its item toggles under it.
    camera->transform().SetPosition({0.0f, -0.6f, -5.5f});
    camera->AddComponent<Camera>()->backgroundColor = UF::Paper();
}

ItemManager* BuildItemManager(World& world) {
    // The follower's enum value is also its index in the template array, so the values must run
    // from 0 to kFollowerCount - 1 without holes.
    auto* items = world.CreateObject("ItemManager")->AddComponent<ItemManager>();
    items->characterItems = ItemCatalogue::Build();
    for (int index = 0; index < kFollowerCount; ++index)
        items->followerTemplates[static_cast<std::size_t>(index)] =
            Template::Find(FollowerTemplates::TemplateName(static_cast<FollowerNames>(index)));
    items->itemIconTemplate = SelectionCards::ItemIcon();
    return items;
}

// A panel over the screen that shows and hides with a quick pop, inactive at first.
GameObject& Panel(GameObject& canvas, const std::string& name, Vec2 size) {
    // The dimming image is itself the panel and the sheet is its child, so switching this one
    // object shows or hides both.
    Image* dim = UF::AddImage(canvas, name, "", {.size = {1920, 1080}}, UF::Ink().WithAlpha(0.55f));
    GameObject& panel = dim->gameObject();
    UF::AddImage(panel, "Sheet", "ui/panel", {.size = size});
    auto* animator = panel.AddComponent<Animator>();
    animator->SetController(ArenaControllers::PopPanel());
    // Unscaled time lets the pop play even while the game's time scale is zero.
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Callers get the panel already hidden and add their contents to it in that state.
    panel.SetActive(false);
    return panel;
}

// A warning with OK, and a way to the panel that gets more of what was missing.
GameObject& Warning(GameObject& canvas, const std::string& name, const Phrase& message,
                    std::function<void()> close, std::function<void()> getMore) {
    // The two buttons are 300 wide and centred at -190 and 190, which leaves 80 between them.
    GameObject& panel = Panel(canvas, name, {900, 440});
    UF::AddText(panel, "Message", message, {.position = {0, 70}, .size = {800, 120}}, 56);
    UF::AddButton(panel, "OK", Phrase("General/OK"), {.position = {-190, -110}, .size = {300, 120}},
                  std::move(close));
    UF::AddButton(panel, "Get More", Phrase("Item Selection/Get More"),
                  {.position = {190, -110}, .size = {300, 120}}, std::move(getMore));
    return panel;
}

// A horizontal strip of `count` cards in a scrolling view; `add` builds card `slot`.
ScrollRect* CardList(GameObject& panel, int count,
                     const std::function<void(GameObject&, int)>& add) {
    GameObject& viewport =
        UF::Box(panel, "Viewport", {.position = {0, -40}, .size = {1760, 560}})->gameObject();
    // Clips the cards that lie outside the viewport.
    viewport.AddComponent<RectMask2D>();
    auto* scroll = viewport.AddComponent<ScrollRect>();
    scroll->vertical = false;
    // There is one gap more than there are cards, so the strip has a margin at both ends: three
    // cards take three widths and four gaps. With a count of zero, one gap remains and no card is
    // built.
    const float width =
        static_cast<float>(count) * (SelectionCards::kCardWidth + SelectionCards::kCardGap) +
        SelectionCards::kCardGap;
    // Anchored and pivoted at the left edge, so the strip starts with slot 0 in view and extends
    // to the right.
    RectTransform* content = UF::Box(
        viewport, "Content", {.size = {width, 560}, .anchor = {0, 0.5f}, .pivot = {0, 0.5f}});
    scroll->content = content;
    for (int slot = 0; slot < count; ++slot) add(content->gameObject(), slot);
    return scroll;
}

// The list title sits under the panel's tape, above the cards' own tape.
constexpr float kListTitleY = 272.0f;

void BuildLists(GameObject& canvas, Screen& screen) {
    GameObject& characters = Panel(canvas, "Character List", {1840, 760});
    UF::AddText(characters, "Title", Phrase("Item Selection/Title"),
                {.position = {0, kListTitleY}, .size = {900, 90}}, 64);
    // The lambda may capture the screen by plain reference, because CardList only calls it while
    // building and does not keep it. Callbacks that stay on buttons go through On instead.
    screen.scrollView =
        CardList(characters, kCharacterCount, [&screen](GameObject& list, int slot) {
            // The slot doubles as the character's enum value, so cards appear in enum order.
            SelectionCards::AddCharacterCard(list, static_cast<CharacterNames>(slot), slot,
                                             kCharacterCount, screen);
        });
    UF::AddButton(characters, "Close", Phrase("General/Close"),
                  {.position = {740, 300}, .size = {220, 100}},
                  On(screen, &Screen::HideCharacterSelectionList));
    screen.characterSelectionList = &characters;
    GameObject& followers = Panel(canvas, "Follower List", {1840, 760});
    UF::AddText(followers, "Title", Phrase("Item Selection/Followers"),
                {.position = {0, kListTitleY}, .size = {900, 90}}, 64);
    // Same arrangement as the character list, with the slot used as the follower's enum value.
    screen.followerScrollView =
        CardList(followers, kFollowerCount, [&screen](GameObject& list, int slot) {
            SelectionCards::AddFollowerCard(list, static_cast<FollowerNames>(slot), slot,
                                            kFollowerCount, screen);
        });
    UF::AddButton(followers, "Close", Phrase("General/Close"),
                  {.position = {740, 300}, .size = {220, 100}},
                  On(screen, &Screen::HideFollowerSelectionList));
    screen.followerSelectionList = &followers;
}

// Each warning's second button closes the warning before it opens the matching get-more panel, so
// the two are not left stacked on each other. The Ref is tested once at the top, which covers both
// calls.
void BuildWarnings(GameObject& canvas, Screen& screen) {
    Ref<Screen> ref = &screen;
    screen.coinWarningPanel =
        &Warning(canvas, "Coin Warning", Phrase("Item Selection/Not Enough Coins"),
                 On(screen, &Screen::HideCoinWarning), [ref] {
                     if (!ref) return;
                     ref->HideCoinWarning();
                     ref->ShowGetMoreCoinsPanel();
                 });
    screen.eraserWarningPanel =
        &Warning(canvas, "Eraser Warning", Phrase("Item Selection/Not Enough Erasers"),
                 On(screen, &Screen::HideEraserWarning), [ref] {
                     if (!ref) return;
                     ref->HideEraserWarning();
                     ref->ShowGetMoreErasersPanel();
                 });
}

void BuildItemGrid(GameObject& root, ItemManager& items) {
    UF::AddText(root, "Items", Phrase("Item Selection/Items"),
                {.position = {580, 265}, .size = {320, 70}}, 52);
    UF::AddImage(root, "Unlock Eraser", "ui/eraser", {.position = {800, 265}, .size = {60, 60}});
    // The item manager keeps this text so that it can change the price; the 30 is only what the
    // text is created with.
    items.currentPriceText = UF::AddText(root, "Unlock Price", "30",
                                         {.position = {870, 265}, .size = {80, 60}}, 40, true);
    // Up to four rows show at once; a character with more items scrolls its grid.
    GameObject& view =
        UF::Box(root, "Item View", {.position = {420, 220}, .size = {500, 660}, .pivot = {0, 1}})
            ->gameObject();
    // The pivot is the top left corner, so the view covers x = 420 to 920 and y = 220 down to
    // -440, and the mask cuts off whatever scrolls past that.
    view.AddComponent<RectMask2D>();
    auto* scroll = view.AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Created 840 high in a view of 660, which leaves 180 to scroll.
    RectTransform* grid =
        UF::Box(view, "Item Grid", {.size = {500, 840}, .anchor = {0, 1}, .pivot = {0, 1}});
    scroll->content = grid;
    // No icons are created here; the item manager receives the empty grid as its container, and
    // already holds the icon template.
    items.itemContainer = &grid->gameObject();
}

void BuildControls(GameObject& root, Screen& screen) {
    UF::AddText(
        root, "Title", Phrase("Item Selection/Title"),
        {.position = {-360, -50}, .size = {700, 120}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}}, 84);
    UF::AddButton(root, "Characters", Phrase("Main Menu/Characters"),
                  {.position = {-700, 250}, .size = {380, 150}},
                  On(screen, &Screen::ShowCharacterSelectionList));
    // This button and the next share one box and open the same list, so they would cover each
    // other if both were shown. The screen gets both objects and can switch between them.
    screen.addFollowerButton =
        &UF::AddButton(root, "Add Follower", Phrase("Item Selection/Add Follower"),
                       {.position = {-700, 60}, .size = {380, 150}},
                       On(screen, &Screen::ShowFollowerSelectionList))
             ->gameObject();
    screen.changeFollowerButton =
        &UF::AddButton(root, "Change Follower", Phrase("Item Selection/Change Follower"),
                       {.position = {-700, 60}, .size = {380, 150}},
                       On(screen, &Screen::ShowFollowerSelectionList))
             ->gameObject();
    UF::AddButton(root, "Main Menu", Phrase("Game/Main Menu"),
                  {.position = {-700, -380}, .size = {380, 140}}, On(screen, &Screen::GoMainMenu));
    UF::AddButton(root, "Go", Phrase("Item Selection/Play"),
                  {.position = {0, -430}, .size = {420, 150}}, On(screen, &Screen::Go));
    // Builds a bar for every character up front, stored under the character's enum value, so the
    // screen can reach the bar of whichever character it needs by index.
    for (int c = 0; c < kCharacterCount; ++c)
        screen.itemToggleBars[static_cast<std::size_t>(c)] =
            ItemToggleBar::Build(root, static_cast<CharacterNames>(c), screen);
}

// A balance in the top right corner; a tap on it opens the panel that gets more of it.
CurrencyBalance* Balance(GameObject& root, CurrencyName currency, const char* icon, float x,
                         std::function<void()> open) {
    // The anchor is the top right corner, so x is negative and counts leftwards. The two balances
    // sit at -620 and -230 with a width of 360, which leaves 30 between them; a wider note needs
    // new positions. The icon's path is part of the object's name and keeps the two names
    // distinct.
    Button* note = UF::AddButton(root, std::string("Balance ") + icon, "",
                                 {.position = {x, -80}, .size = {360, 120}, .anchor = {1.0f, 1.0f}},
                                 std::move(open), "ui/card");
    GameObject& box = note->gameObject();
    UF::AddImage(box, "Icon", icon, {.position = {-125, 0}, .size = {80, 80}});
    auto* balance = box.AddComponent<CurrencyBalance>();
    balance->currencyName = currency;
    balance->defaultStringFormat = "N0";
    balance->balanceText =
        UF::AddText(box, "Amount", "0", {.position = {15, 0}, .size = {190, 80}}, 44, true);
    UF::AddText(box, "More", "+", {.position = {150, 0}, .size = {40, 80}}, 56, true);
    return balance;
}

// The inside of a get-more panel: its balance, a line about what it buys, the free video
// and the other ways to earn it.
struct GetMore {
    // The plain character pointers are not copied by the struct, so they must stay valid while the
    // panel is built. The callers pass string literals.
    const char* name;
    Phrase title;
    CurrencyName currency;
    const char* icon;
    const char* pile;
    Phrase hint;
};

// Has two results besides the panel: `offer` receives the parts of the video offer, and `line` the
// empty text under the balance. The caller passes a field of the screen as `line`, which connects
// that text directly.
GameObject& GetMorePanel(GameObject& canvas, const GetMore& what, StoreManager& store,
                         EconomyUi::VideoOffer& offer, Ref<Text>& line, std::function<void()> close,
                         std::function<void()> watch) {
    GameObject& panel = Panel(canvas, what.name, {1300, 900});
    UF::AddText(panel, "Title", what.title, {.position = {0, 318}, .size = {1000, 90}}, 64);
    auto* balance = UF::Box(panel, "Balance", {.position = {-300, 245}, .size = {400, 100}})
                        ->gameObject()
                        .AddComponent<CurrencyBalance>();
    UF::AddImage(balance->gameObject(), "Icon", what.icon,
                 {.position = {-140, 0}, .size = {90, 90}});
    balance->currencyName = what.currency;
    balance->defaultStringFormat = "N0";
    balance->balanceText = UF::AddText(balance->gameObject(), "Amount", "0",
                                       {.position = {40, 0}, .size = {260, 90}}, 56, true);
    // Appends to the list that BuildStore has already set to the two corner balances. Run before
    // BuildStore, this entry would be lost when the list is assigned. After both get-more panels
    // the store knows four balances.
    store.currencyBalances.emplace_back(balance);
    line = UF::AddText(panel, "Line", "", {.position = {-300, 172}, .size = {620, 56}}, 32, true);
    offer =
        EconomyUi::AddVideoOffer(panel, "Free Video", what.pile, {-300, -150}, std::move(watch));
    UF::AddText(panel, "Hint", what.hint, {.position = {320, 20}, .size = {520, 420}}, 42);
    UF::AddButton(panel, "Close", Phrase("General/Close"),
                  {.position = {450, -355}, .size = {260, 110}}, std::move(close));
    return panel;
}

// Closing a panel goes to the screen, while watching a video goes to the store, hence the separate
// Ref to the store.
void BuildGetMorePanels(GameObject& canvas, Screen& screen, StoreManager& store) {
    Ref<StoreManager> ref = &store;
    EconomyUi::VideoOffer coins;
    screen.getMoreCoinsPanel = &GetMorePanel(
        canvas,
        {"Get More Coins", Phrase("Item Selection/Get More Coins"), CurrencyName::KiroCoin,
         "ui/coin", "ui/coin_pile", Phrase("Item Selection/More Coins Hint")},
        store, coins, screen.coinsNeededText, On(screen, &Screen::HideGetMoreCoinsPanel), [ref] {
            if (ref) ref->GetKiroCoinsByVideo();
        });
    // `coins` is a local, so its button and texts have to be handed to the store here. The erasers
    // below follow the same pattern.
    store.freeCoinButton = coins.button;
    store.coinAdTitle = coins.title;
    store.coinAdStatus = coins.status;
    EconomyUi::VideoOffer erasers;
    screen.getMoreErasersPanel = &GetMorePanel(
        canvas,
        {"Get More Erasers", Phrase("Item Selection/Get More Erasers"), CurrencyName::Eraser,
         "ui/eraser", "ui/eraser_pile", Phrase("Item Selection/More Erasers Hint")},
        store, erasers, screen.eraserPriceText, On(screen, &Screen::HideGetMoreErasersPanel),
        [ref] {
            if (ref) ref->GetErasersByVideo();
        });
    store.freeEraserButton = erasers.button;
    store.eraserAdTitle = erasers.title;
    store.eraserAdStatus = erasers.status;
}

StoreManager* BuildStore(World& world, GameObject& root, Screen& screen) {
    auto* store = root.AddComponent<StoreManager>();
    // Assigns the whole list, replacing whatever it held, so this must come before the get-more
    // panels add theirs.
    store->currencyBalances = {Balance(root, CurrencyName::KiroCoin, "ui/coin", -620,
                                       On(screen, &Screen::ShowGetMoreCoinsPanel)),
                               Balance(root, CurrencyName::Eraser, "ui/eraser", -230,
                                       On(screen, &Screen::ShowGetMoreErasersPanel))};
    store->myAudioSource = EconomyUi::Player(root, "");
    store->eraserSpawnSound = SoundBank::Get("eraser_spawn");
    store->eraserScratchSound = SoundBank::Get("eraser_scratch");
    store->coinSound = SoundBank::Get("coin");
    store->warningPopup = EconomyUi::BuildWarningPopup(world);
    // The store is given callbacks for the warning popup, not the screen itself. They come from
    // On, so they do nothing once the screen is gone.
    store->showWarningPopup = On(screen, &Screen::ShowWarningPopup);
    store->hideWarningPanel = On(screen, &Screen::HideWarningPanel);
    store->pleaseWaitAnimator = EconomyUi::BuildPleaseWait(world);
    return store;
}

void SetModels(Screen& screen) {
    // As with the followers, the enum value is the array index, and the model is found by its
    // template name.
    for (int index = 0; index < kCharacterCount; ++index)
        screen.playerTemplates[static_cast<std::size_t>(index)] =
            Template::Find(CharacterDressing::ModelName(static_cast<CharacterNames>(index)));
}

}  // namespace

// Uses the level's own registration, so the templates found here are the same ones the level
// registers.
void ItemSelectionScene::RegisterTemplates() {
    LevelScene::RegisterTemplates();
}

void ItemSelectionScene::Register() {
    // Has to run before any build of the scene, since SetModels and BuildItemManager look
    // templates up by name.
    RegisterTemplates();
    World::RegisterScene(kName, [](World& world) { Build(world); });
}

void ItemSelectionScene::Build(World& world) {
    // Stays alive until Build returns, so everything below is created within it.
    World::BuildScope scope(world);
    BuildCamera(world);
    GameObject* managers = world.CreateObject("ItemSelectionManager");
    auto* screen = managers->AddComponent<Screen>();
    // Must be set before BuildItemGrid, which dereferences it.
    screen->itemManager = BuildItemManager(world);
    screen->audioSource = managers->AddComponent<AudioSource>();
    screen->buttonSound = SoundBank::Get(UF::kClickSound);
    SetModels(*screen);
    GameObject& root = UF::ScreenCanvas(world, "Item Selection", 10)->gameObject();
    BuildControls(root, *screen);
    BuildItemGrid(root, *screen->itemManager);
    // Comes before the get-more panels, which need the store for their balances and video offers.
    // The item manager gets the same store on the next line.
    StoreManager* store = BuildStore(world, root, *screen);
    screen->itemManager->storeManager = store;
    // The higher order, 20 against 10, puts the panels above the controls, so their dimming covers
    // the whole screen.
    GameObject& panels = UF::ScreenCanvas(world, "Panels", 20)->gameObject();
    BuildLists(panels, *screen);
    BuildGetMorePanels(panels, *screen, *store);
    BuildWarnings(panels, *screen);
    // Waits until both get-more panels have given the store their buttons and texts; any earlier
    // and there would be no offers to refresh.
    store->RefreshVideoOffers();
    screen->loadingImage = StartupScene::BuildLoadingCover(world);
}

}  // namespace skyrun
