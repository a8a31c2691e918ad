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
#include "game/economy/StoreManager.h"
#include "game/frontend/WarningPopup.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/StartupScene.h"
#include "game/templates/ArenaControllers.h"
#include "game/templates/CharacterDressing.h"
#include "game/templates/EconomyUi.h"
#include "game/templates/FollowerTemplates.h"
#include "game/templates/SelectionCards.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

using UF = UiFactory;
using Screen = ItemSelectionManager;

std::function<void()> On(Screen& screen, void (Screen::*call)()) {
    Ref<Screen> ref = &screen;
    return [ref, call] {
        if (ref) (ref.Get()->*call)();
    };
}

void BuildCamera(World& world) {
    GameObject* camera = world.CreateObject("Main Camera");
    camera->SetTag(Tags::kMainCamera);
    camera->transform().SetPosition({0.0f, 0.2f, -5.5f});
    camera->AddComponent<Camera>()->backgroundColor = UF::Paper();
}

ItemManager* BuildItemManager(World& world) {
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
    Image* dim = UF::AddImage(canvas, name, "", {.size = {1920, 1080}}, UF::Ink().WithAlpha(0.55f));
    GameObject& panel = dim->gameObject();
    UF::AddImage(panel, "Sheet", "ui/panel", {.size = size});
    auto* animator = panel.AddComponent<Animator>();
    animator->SetController(ArenaControllers::PopPanel());
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    panel.SetActive(false);
    return panel;
}

GameObject& Warning(GameObject& canvas, const std::string& name, const Phrase& message,
                    std::function<void()> close) {
    GameObject& panel = Panel(canvas, name, {820, 420});
    UF::AddText(panel, "Message", message, {.position = {0, 60}, .size = {720, 120}}, 56);
    UF::AddButton(panel, "OK", Phrase("General/OK"), {.position = {0, -110}, .size = {260, 120}},
                  std::move(close));
    return panel;
}

// A horizontal strip of `count` cards in a scrolling view; `add` builds card `slot`.
ScrollRect* CardList(GameObject& panel, int count,
                     const std::function<void(GameObject&, int)>& add) {
    GameObject& viewport =
        UF::Box(panel, "Viewport", {.position = {0, -20}, .size = {1760, 560}})->gameObject();
    viewport.AddComponent<RectMask2D>();
    auto* scroll = viewport.AddComponent<ScrollRect>();
    scroll->vertical = false;
    const float width =
        static_cast<float>(count) * (SelectionCards::kCardWidth + SelectionCards::kCardGap) +
        SelectionCards::kCardGap;
    RectTransform* content = UF::Box(
        viewport, "Content", {.size = {width, 560}, .anchor = {0, 0.5f}, .pivot = {0, 0.5f}});
    scroll->content = content;
    for (int slot = 0; slot < count; ++slot) add(content->gameObject(), slot);
    return scroll;
}

void BuildLists(GameObject& canvas, Screen& screen) {
    GameObject& characters = Panel(canvas, "Character List", {1840, 760});
    UF::AddText(characters, "Title", Phrase("Item Selection/Title"),
                {.position = {0, 310}, .size = {900, 100}}, 72);
    screen.scrollView =
        CardList(characters, kCharacterCount, [&screen](GameObject& list, int slot) {
            SelectionCards::AddCharacterCard(list, static_cast<CharacterNames>(slot), slot,
                                             kCharacterCount, screen);
        });
    UF::AddButton(characters, "Close", Phrase("General/Close"),
                  {.position = {760, 310}, .size = {220, 100}},
                  On(screen, &Screen::HideCharacterSelectionList));
    screen.characterSelectionList = &characters;
    GameObject& followers = Panel(canvas, "Follower List", {1840, 760});
    UF::AddText(followers, "Title", Phrase("Item Selection/Followers"),
                {.position = {0, 310}, .size = {900, 100}}, 72);
    screen.followerScrollView =
        CardList(followers, kFollowerCount, [&screen](GameObject& list, int slot) {
            SelectionCards::AddFollowerCard(list, static_cast<FollowerNames>(slot), slot,
                                            kFollowerCount, screen);
        });
    UF::AddButton(followers, "Close", Phrase("General/Close"),
                  {.position = {760, 310}, .size = {220, 100}},
                  On(screen, &Screen::HideFollowerSelectionList));
    screen.followerSelectionList = &followers;
}

void BuildWarnings(GameObject& canvas, Screen& screen) {
    screen.coinWarningPanel =
        &Warning(canvas, "Coin Warning", Phrase("Item Selection/Not Enough Coins"),
                 On(screen, &Screen::HideCoinWarning));
    screen.eraserWarningPanel =
        &Warning(canvas, "Eraser Warning", Phrase("Item Selection/Not Enough Erasers"),
                 On(screen, &Screen::HideEraserWarining));
}

void BuildItemGrid(GameObject& root, ItemManager& items) {
    UF::AddText(root, "Items", Phrase("Item Selection/Items"),
                {.position = {580, 265}, .size = {320, 70}}, 52);
    UF::AddImage(root, "Unlock Eraser", "ui/eraser", {.position = {800, 265}, .size = {60, 60}});
    items.currentPriceText = UF::AddText(root, "Unlock Price", "30",
                                         {.position = {870, 265}, .size = {80, 60}}, 40, true);
    // Up to four rows show at once; a character with more items scrolls its grid.
    GameObject& view =
        UF::Box(root, "Item View", {.position = {420, 220}, .size = {500, 660}, .pivot = {0, 1}})
            ->gameObject();
    view.AddComponent<RectMask2D>();
    auto* scroll = view.AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* grid =
        UF::Box(view, "Item Grid", {.size = {500, 840}, .anchor = {0, 1}, .pivot = {0, 1}});
    scroll->content = grid;
    items.itemContainer = &grid->gameObject();
}

void BuildControls(GameObject& root, Screen& screen) {
    UF::AddText(
        root, "Title", Phrase("Item Selection/Title"),
        {.position = {-360, -50}, .size = {700, 120}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}}, 84);
    UF::AddButton(root, "Characters", Phrase("Main Menu/Characters"),
                  {.position = {-700, 250}, .size = {380, 150}},
                  On(screen, &Screen::ShowCharacterSelectionList));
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
                  {.position = {0, -400}, .size = {420, 180}}, On(screen, &Screen::Go));
}

CurrencyBalance* Balance(GameObject& root, CurrencyName currency, const char* icon, float x) {
    RectTransform* box =
        UF::Box(root, std::string("Balance ") + icon,
                {.position = {x, -70}, .size = {340, 100}, .anchor = {1.0f, 1.0f}});
    UF::AddImage(box->gameObject(), "Icon", icon, {.position = {-115, 0}, .size = {80, 80}});
    auto* balance = box->gameObject().AddComponent<CurrencyBalance>();
    balance->currencyName = currency;
    balance->defaultStringFormat = "N0";
    balance->balanceText = UF::AddText(box->gameObject(), "Amount", "0",
                                       {.position = {45, 0}, .size = {230, 80}}, 50, true);
    return balance;
}

// A free-video offer under its balance: the button's label names the amount.
void Offer(GameObject& root, const char* name, float x, Ref<Button>& button, Ref<Text>& title,
           Ref<Text>& status, std::function<void()> watch) {
    Button* offer = UF::AddButton(
        root, name, "", {.position = {x, -175}, .size = {340, 100}, .anchor = {1.0f, 1.0f}},
        std::move(watch));
    button = offer;
    title = UF::AddText(offer->gameObject(), "Title", "", {.position = {0, 15}, .size = {320, 50}},
                        32, true);
    status = UF::AddText(offer->gameObject(), "Status", "",
                         {.position = {0, -28}, .size = {320, 36}}, 24, true);
}

StoreManager* BuildStore(World& world, GameObject& root, Screen& screen) {
    auto* store = root.AddComponent<StoreManager>();
    store->currencyBalances = {Balance(root, CurrencyName::KiroCoin, "ui/coin", -620),
                               Balance(root, CurrencyName::Eraser, "ui/eraser", -230)};
    Ref<StoreManager> ref = store;
    Offer(root, "Free Coins", -620, store->freeCoinButton, store->coinAdTitle, store->coinAdStatus,
          [ref] {
              if (ref) ref->GetKiroCoinsByVideo();
          });
    Offer(root, "Free Erasers", -230, store->freeEraserButton, store->eraserAdTitle,
          store->eraserAdStatus, [ref] {
              if (ref) ref->GetErasersByVideo();
          });
    store->myAudioSource = EconomyUi::Player(root, "");
    store->eraserSpawnSound = SoundBank::Get("eraser_spawn");
    store->eraserScratchSound = SoundBank::Get("eraser_scratch");
    store->coinSound = SoundBank::Get("coin");
    store->warningPopup = EconomyUi::BuildWarningPopup(world);
    store->showWarningPopup = On(screen, &Screen::ShowWarningPopup);
    store->hideWarningPanel = On(screen, &Screen::HideWarningPanel);
    store->pleaseWaitAnimator = EconomyUi::BuildPleaseWait(world);
    return store;
}

void SetModels(Screen& screen) {
    for (int index = 0; index < kCharacterCount; ++index)
        screen.playerTemplates[static_cast<std::size_t>(index)] =
            Template::Find(CharacterDressing::ModelName(static_cast<CharacterNames>(index)));
}

}  // namespace

void ItemSelectionScene::RegisterTemplates() {
    LevelScene::RegisterTemplates();
}

void ItemSelectionScene::Register() {
    RegisterTemplates();
    World::RegisterScene(kName, [](World& world) { Build(world); });
}

void ItemSelectionScene::Build(World& world) {
    World::BuildScope scope(world);
    BuildCamera(world);
    GameObject* managers = world.CreateObject("ItemSelectionManager");
    auto* screen = managers->AddComponent<Screen>();
    screen->itemManager = BuildItemManager(world);
    screen->audioSource = managers->AddComponent<AudioSource>();
    screen->buttonSound = SoundBank::Get(UF::kClickSound);
    SetModels(*screen);
    GameObject& root = UF::ScreenCanvas(world, "Item Selection", 10)->gameObject();
    BuildControls(root, *screen);
    BuildItemGrid(root, *screen->itemManager);
    screen->itemManager->storeManager = BuildStore(world, root, *screen);
    GameObject& panels = UF::ScreenCanvas(world, "Panels", 20)->gameObject();
    BuildLists(panels, *screen);
    BuildWarnings(panels, *screen);
    screen->loadingImage = StartupScene::BuildLoadingCover(world);
}

}  // namespace skyrun
