// The character screen: buying and choosing characters and followers, its panels and back key,
// the hand-over from the game over, and its reduced form on the main menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/PhraseTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/arena/FollowerController.h"
#include "game/characters/CharacterCardScript.h"
#include "game/characters/CharacterItemManagerBase.h"
#include "game/characters/CharacterScreenFixture.h"
#include "game/characters/CowboyItemManager.h"
#include "game/characters/FollowerCardScript.h"
#include "game/characters/ItemCatalogue.h"
#include "game/characters/ItemManager.h"
#include "game/characters/RobotItemManager.h"
#include "game/characters/YokozuItemManager.h"
#include "game/characters/YokozuItemSelection.h"
#include "game/common/PhraseText.h"
#include "game/economy/StoreProducts.h"
#include "game/rewards/StoreManager.h"
#include "game/services/MessagePopup.h"
#include "game/session/GameSession.h"
#include "game/sound/MusicManager.h"
#include "game/templates/CharacterDressing.h"
#include "game/templates/FollowerTemplates.h"
#include "game/templates/MenuCharacterPreview.h"

namespace skyrun::test {
namespace {

class ItemSelectionSceneTest : public CharacterScreenFixture {
protected:
    int Coins() const { return Saved().GetCurrencyBalance(CurrencyName::KiroCoin); }
    // Balances can only be added to, so the difference is added, and it may be negative. From
    // 14999 to 15000 it adds 1, from 200 to 100 it adds -100.
    void SetCoins(int coins) { Saved().AddCurrencyItem(CurrencyName::KiroCoin, coins - Coins()); }

    // This hides the base fixture's Shown(panel), which is why the tests write
    // CharacterScreenFixture::Shown when they ask about a panel.
    CharacterNames Shown() const { return screen->characterItemManager->myName; }

    // The names of the pieces hanging on `point` that stay past this frame.
    static std::vector<std::string> Pieces(const Ref<GameObject>& point) {
        std::vector<std::string> names;
        // A piece taken off stays among the children until its destruction is carried out. Without
        // this check a swap would list the old piece next to the new one.
        for (Transform* child : point->transform().children())
            if (!child->gameObject().isBeingDestroyed())
                names.push_back(child->gameObject().name());
        return names;
    }
    // Turns an item's name into the name of the piece that is hung on the model, by way of the
    // catalogue. An unknown item gives a text that matches no piece, so the comparison fails with
    // a readable message.
    static std::string PieceOf(CharacterNames owner, const std::string& item) {
        for (const CharacterItems& entry : ItemCatalogue::Build())
            if (entry.ownerName == owner)
                for (const ItemClass& candidate : entry.itemList)
                    if (candidate.itemName == item) return candidate.itemTemplate.name.str();
        return "no such item";
    }
    YokozuItemSelection* YokozuToggle(const std::string& item) {
        for (YokozuItemSelection* toggle : world().FindObjectsOfType<YokozuItemSelection>())
            if (toggle->itemName == item) return toggle;
        // ADD_FAILURE does not stop the test, so null is returned and a caller has to check it
        // before use.
        ADD_FAILURE() << "no toggle " << item;
        return nullptr;
    }
    // Calls the button's handlers directly, with no pointer and no hit test. Whether a button can
    // be pressed has to be checked separately, through interactable().
    void Click(Button* button) { button->onClick.Invoke(); }
};

TEST_F(ItemSelectionSceneTest, AlienCostsItsFullPriceAndIsShownOnceBought) {
    // One coin short of the price: the refusal must leave the coins, the ownership and the shown
    // model as they were.
    SetCoins(14999);
    Open();
    screen->ShowCharacterSelectionList();
    Frames(1);
    CharacterCardScript* alien = CardOf<CharacterCardScript>(CharacterNames::Alien);
    // The balances on both sides of the limit rest on this price, so the test stops here if the
    // price list changes.
    ASSERT_EQ(alien->price, 15000);
    alien->Purchase();
    EXPECT_TRUE(CharacterScreenFixture::Shown(screen->coinWarningPanel));
    // The warning is the last entry of the panel list, which makes it the first one the back key
    // closes.
    EXPECT_EQ(screen->panelTransformList.back(), screen->coinWarningPanel);
    EXPECT_EQ(Coins(), 14999);
    EXPECT_FALSE(Saved().IsCharacterPurchased(CharacterNames::Alien));
    EXPECT_EQ(Shown(), CharacterNames::Robot);
    // Exactly the price is enough and leaves 0.
    SetCoins(15000);
    alien->Purchase();
    Frames(2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Saved().IsCharacterPurchased(CharacterNames::Alien));
    EXPECT_EQ(Saved().LoadSelectedCharacter(), static_cast<int>(CharacterNames::Alien));
    EXPECT_EQ(Shown(), CharacterNames::Alien);
    EXPECT_TRUE(alien->selectedText->activeSelf());
    EXPECT_FALSE(alien->buyButton->activeSelf());
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(analytics.Events().empty());
    EXPECT_EQ(analytics.Events().back().name, "Purchase Character");
    EXPECT_EQ(std::get<std::string>(analytics.Events().back().params.at(0).second), "Alien");
}

TEST_F(ItemSelectionSceneTest, NoPriceCanTurnAPurchaseIntoAPayOut) {
    SetCoins(100);
    Open();
    // A price is subtracted from the balance, so -5000 would turn 100 coins into 5100. Negative
    // prices are refused before anything is saved, while 0 is a valid price.
    EXPECT_FALSE(screen->PurchaseCharacter(CharacterNames::Angel, -5000));
    EXPECT_FALSE(screen->PurchaseFollower(FollowerNames::Kiss, -1));
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(Saved().IsCharacterPurchased(CharacterNames::Angel));
    EXPECT_FALSE(Saved().IsFollowerPurchased(FollowerNames::Kiss));
    EXPECT_TRUE(screen->PurchaseFollower(FollowerNames::Kiss, 0)) << "a free one is fine";
}

TEST_F(ItemSelectionSceneTest, EachPurchaseReachesTheDiskInOneWrite) {
    SetCoins(200000);
    // Exactly one unlock's worth, spent on the halo below.
    Saved().AddCurrencyItem(CurrencyName::Eraser, 30);
    Open();
    // A purchase changes both the balance and the ownership. One write for the two means the disk
    // never holds coins that are gone without the character they paid for.
    const int before = prefs.SyncCount();
    EXPECT_TRUE(screen->PurchaseCharacter(CharacterNames::Angel, 20000));
    EXPECT_EQ(prefs.SyncCount(), before + 1);
    EXPECT_TRUE(screen->PurchaseFollower(FollowerNames::Pirate, 28549));
    EXPECT_EQ(prefs.SyncCount(), before + 2);
    Frames(2);
    ItemIconScript* halo = Icon("Halo03");
    halo->SelectItem();
    // Counted again after SelectItem, so that only the writes of the unlock itself are measured.
    const int paying = prefs.SyncCount();
    halo->ClearScratch();
    EXPECT_EQ(prefs.SyncCount(), paying + 1);
}

TEST_F(ItemSelectionSceneTest, TheFirstFollowerSwapsTheAddButtonForChangeAndStandsBesideTheModel) {
    SetCoins(100000);
    Open();
    EXPECT_TRUE(CharacterScreenFixture::Shown(screen->addFollowerButton));
    EXPECT_FALSE(CharacterScreenFixture::Shown(screen->changeFollowerButton));
    screen->ShowFollowerSelectionList();
    Frames(1);
    CardOf<FollowerCardScript>(FollowerNames::Happy)->Purchase();
    Frames(2);
    EXPECT_FALSE(CharacterScreenFixture::Shown(screen->addFollowerButton));
    EXPECT_TRUE(CharacterScreenFixture::Shown(screen->changeFollowerButton));
    EXPECT_FALSE(CharacterScreenFixture::Shown(screen->followerSelectionList));
    // Taken from the price list, so a new price does not break the test.
    EXPECT_EQ(Coins(), 100000 - StoreProducts::GetFollowerPrice(FollowerNames::Happy));
    ASSERT_TRUE(screen->characterItemManager->followerController);
    FollowerController& follower = *screen->characterItemManager->followerController;
    EXPECT_EQ(follower.transform().position(), CharacterItemManagerBase::kScreenFollowerOffset);
    EXPECT_FALSE(follower.playerCharacter) << "on the screen it follows no one";
    // Exactly one follower stands in the scene; a second would mean that the refresh after the
    // purchase had built another.
    EXPECT_EQ(world().FindObjectsOfType<FollowerController>().size(), 1u);
}

TEST_F(ItemSelectionSceneTest, BuyingTheCoolFollowerUnlocksItsAchievementOnce) {
    SetCoins(100000);
    Open();
    screen->ShowFollowerSelectionList();
    Frames(1);
    // The pointer is used again after the list has been closed and reopened, so the test relies on
    // the cards being kept and not rebuilt.
    FollowerCardScript* cool = CardOf<FollowerCardScript>(FollowerNames::Cool);
    cool->Purchase();
    Frames(1);
    screen->ShowFollowerSelectionList();
    Frames(1);
    // Choosing an owned follower again, and then buying a different one, are the two steps that
    // must not report the achievement a second time.
    cool->Select(true);
    screen->ShowFollowerSelectionList();
    Frames(1);
    CardOf<FollowerCardScript>(FollowerNames::Happy)->Purchase();
    EXPECT_EQ(social->beCool, 1);
}

TEST_F(ItemSelectionSceneTest, BackClosesTheTopmostPanelFirstThenLeavesForTheMainMenu) {
    Open();
    screen->ShowFollowerSelectionList();
    Frames(1);
    // The balance does not cover the price, so the warning opens over the list. Two panels are now
    // open, and three presses of back are needed to reach the menu.
    CardOf<FollowerCardScript>(FollowerNames::Dumb)->Purchase();
    ASSERT_TRUE(CharacterScreenFixture::Shown(screen->coinWarningPanel));
    PressBack();
    // Closing takes a moment, so the panel is looked at only after 0.3 s.
    Seconds(0.3f);
    EXPECT_FALSE(CharacterScreenFixture::Shown(screen->coinWarningPanel));
    EXPECT_TRUE(CharacterScreenFixture::Shown(screen->followerSelectionList));
    PressBack();
    Seconds(0.3f);
    EXPECT_FALSE(CharacterScreenFixture::Shown(screen->followerSelectionList));
    EXPECT_EQ(world().activeSceneName(), ItemSelectionScene::kName);
    PressBack();
    // Leaving takes longer than closing a panel, because the scene changes.
    Seconds(0.6f);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

TEST_F(ItemSelectionSceneTest, FromTheGameOverTheListOpensOnTheCharacterToBuyAfterHalfASecond) {
    // Both session values must be set before Open(), as the screen acts on them when it starts.
    Session().showLastAvailableCharacter = true;
    Session().lastAvailableCharacter = CharacterNames::Vampire;
    Open();
    // The two waits bracket the half second: still closed at 0.4 s, open at 0.55 s.
    Seconds(0.4f);
    EXPECT_FALSE(CharacterScreenFixture::Shown(screen->characterSelectionList));
    Seconds(0.15f);
    ASSERT_TRUE(CharacterScreenFixture::Shown(screen->characterSelectionList));
    // The request is used up once it is served, so the next visit does not open the list again.
    EXPECT_FALSE(Session().showLastAvailableCharacter);
    Frames(20);
    CharacterCardScript* vampire = CardOf<CharacterCardScript>(CharacterNames::Vampire);
    // Only the card to be bought shows its front, while Alien's, for one, keeps its back to the
    // player. The list is also scrolled to that card's own position.
    EXPECT_TRUE(vampire->myAnimator->IsName("Front"));
    EXPECT_TRUE(CardOf<CharacterCardScript>(CharacterNames::Alien)->myAnimator->IsName("Back"));
    EXPECT_FLOAT_EQ(screen->scrollView->horizontalNormalizedPosition(),
                    vampire->horizontalPosition);
    EXPECT_TRUE(screen->panelTransformList.empty());
    vampire->FlipOver();
    Frames(2);
    EXPECT_TRUE(vampire->buyButton->activeInHierarchy()) << "turned over to its price";
    PressBack();
    Seconds(0.6f);
    EXPECT_EQ(world().activeSceneName(), "Main Menu") << "the opened list is not on the stack";
}

TEST_F(ItemSelectionSceneTest, TheMenuMusicIsMuffledHereAndMutedForVideosAndTheRun) {
    // The manager has to be there before the screen opens, since opening is what asks for the
    // muffled sound.
    MusicManager::Ensure(world());
    Frames(1);
    Open();
    const AudioMixer& music = *app.audio().Mixer(MusicManager::kMixer);
    EXPECT_EQ(music.targetSnapshot(), "LowPass Snapshot");
    ads->available = true;
    ItemIconScript* icon = Icon("Dish");
    // Set by hand so that selecting the icon leads to a video instead of the erasers.
    icon->scratchByVideo = true;
    icon->SelectItem();
    ads->start(true);
    EXPECT_EQ(music.targetSnapshot(), "Mute Snapshot");
    // The video was not watched to its end, and the music must still come back to the muffled
    // state, not stay muted.
    ads->done(false);
    EXPECT_EQ(music.targetSnapshot(), "LowPass Snapshot");
    screen->Go();
    EXPECT_EQ(music.targetSnapshot(), "Mute Snapshot");
}

TEST_F(ItemSelectionSceneTest, GoCoversTheScreenAndStartsTheArena) {
    Open();
    screen->Go();
    // The cover has to be up in the very next frame, well before the scene changes.
    Frames(1);
    EXPECT_TRUE(screen->loadingImage->gameObject().activeSelf());
    Seconds(0.6f);
    EXPECT_EQ(world().activeSceneName(), "Level");
}

TEST_F(ItemSelectionSceneTest, EveryLabelIncludingTheCardNamesUsesAKnownPhrase) {
    // The table is the game's own phrase file, so a key that is missing from the content fails
    // here.
    const PhraseTable table =
        PhraseTable::Load(std::filesystem::path(SKYRUN_CONTENT_DIR) / "text" / "phrases.csv");
    Open();
    screen->ShowCharacterSelectionList();
    screen->ShowFollowerSelectionList();
    Frames(2);
    std::vector<Text*> texts;
    for (const char* canvas : {"Item Selection", "Panels"}) {
        // The argument takes in inactive children too, so labels of closed panels and of cards
        // showing their other side are checked as well.
        const std::vector<Text*> more = world().Find(canvas)->GetComponentsInChildren<Text>(true);
        texts.insert(texts.end(), more.begin(), more.end());
    }
    int named = 0;
    for (const Text* text : texts) {
        // A text without a key is not looked up in the table, so there is nothing to check.
        if (text->phraseKey().empty()) continue;
        EXPECT_TRUE(table.HasKey(text->phraseKey()))
            << "\"" << text->phraseKey() << "\" on " << text->gameObject().name();
        // The comparison adds 1 for a label called "Name" and 0 for any other.
        named += text->gameObject().name() == "Name";
    }
    // Two labels for each character and follower. The exact count also proves that the loop
    // reached the cards and did not pass on an empty list.
    EXPECT_EQ(named, 2 * (kCharacterCount + kFollowerCount)) << "both sides of every card";
}

TEST_F(ItemSelectionSceneTest, YokozusTogglesSwitchItsItemsAndTurnOffTheirGroupOnThePreview) {
    Saved().PurchasedCharacter(CharacterNames::Yokozu);
    Saved().SaveSelectedCharacter(CharacterNames::Yokozu);
    Saved().SaveAssignedItem(CharacterNames::Yokozu, "Hair01", true);
    // An item saved as false is unlocked but not worn, whereas one with no entry, such as Hat01,
    // is still locked. That difference decides whether a toggle can be pressed.
    Saved().SaveAssignedItem(CharacterNames::Yokozu, "Hat02", false);
    Open();
    ASSERT_EQ(Shown(), CharacterNames::Yokozu);
    for (int c = 0; c < kCharacterCount; ++c) {
        const Ref<GameObject>& bar = screen->itemToggleBars[static_cast<std::size_t>(c)];
        // An empty reference counts as not shown, so a character without a bar passes as long as
        // it is not the one on screen.
        EXPECT_EQ(bar && bar->activeInHierarchy(), c == static_cast<int>(CharacterNames::Yokozu))
            << "only the shown character's toggles are up, and the Cowboy has none: " << c;
    }
    EXPECT_EQ(world().FindObjectsOfType<YokozuItemSelection>().size(), 11u);
    YokozuItemSelection* hair = YokozuToggle("Hair01");
    YokozuItemSelection* hat = YokozuToggle("Hat02");
    ASSERT_TRUE(hair && hat);
    EXPECT_TRUE(hair->buttonIsOn);
    EXPECT_FALSE(YokozuToggle("Hat01")->button->interactable()) << "locked: scratch it first";
    Click(hat->button.Get());
    Frames(2);
    EXPECT_TRUE(hat->buttonIsOn);
    EXPECT_FALSE(hair->buttonIsOn) << "hats and hair are one group";
    // The group rule reaches the saved data too, not just the buttons; otherwise the hair would be
    // back on the next visit.
    EXPECT_FALSE(Saved().LoadAssignedItem(CharacterNames::Yokozu, "Hair01"));
    // The cast relies on the assertion above that Yokozu is the character shown.
    auto* yokozu = static_cast<YokozuItemManager*>(screen->characterItemManager.Get());
    EXPECT_EQ(Pieces(yokozu->hairTransform),
              std::vector<std::string>{PieceOf(CharacterNames::Yokozu, "Hat02")})
        << "the preview wears the hat instead of the hair";
    // The grid's check marks must follow the toggle, as both show the same saved choice.
    EXPECT_TRUE(Icon("Hat02")->selectedCheckMark->activeSelf());
    EXPECT_FALSE(Icon("Hair01")->selectedCheckMark->activeSelf());
}

TEST_F(ItemSelectionSceneTest, TheTogglesFollowWhatTheGridPutsOnAndTakesOff) {
    // Unlocked but not worn, so that selecting it puts it on without any scratching.
    Saved().SaveAssignedItem(CharacterNames::Robot, "Dish", false);
    Open();
    auto toggle = [this](const char* item) {
        for (RobotItemSelection* t : world().FindObjectsOfType<RobotItemSelection>())
            if (t->itemName == item) return t;
        ADD_FAILURE() << "no toggle " << item;
        // All returns of a lambda without a declared return type must have the same type, and a
        // bare nullptr would not match the pointer returned above.
        return static_cast<RobotItemSelection*>(nullptr);
    };
    EXPECT_EQ(world().FindObjectsOfType<RobotItemSelection>().size(), 10u);
    // Nothing in this test saved the propeller as worn: the robot starts out with it.
    EXPECT_TRUE(toggle("Propler")->buttonIsOn);
    Icon("Dish")->SelectItem();
    Frames(1);
    EXPECT_TRUE(toggle("Dish")->buttonIsOn);
    EXPECT_FALSE(toggle("Propler")->buttonIsOn) << "the dish replaced the propeller";
    // Selecting the same icon a second time takes the item off again.
    Icon("Dish")->SelectItem();
    Frames(1);
    EXPECT_FALSE(toggle("Dish")->buttonIsOn);
}

TEST_F(ItemSelectionSceneTest, TheGetMorePanelsOfferTheVideosAndOpenFromBalancesAndWarnings) {
    // 1000 short of the 15000 that Alien costs, which is the amount the coins panel has to name
    // below.
    SetCoins(14000);
    Open();
    Frames(2);
    ASSERT_TRUE(screen->getMoreCoinsPanel && screen->getMoreErasersPanel);
    StoreManager* store = screen->itemManager->storeManager.Get();
    // The amount in the title comes from the same constant that is paid out, so the offer and the
    // reward cannot drift apart.
    EXPECT_EQ(store->coinAdTitle->text(),
              PhraseText::Replaced("Item Selection/Coin Packs/Free N Coins",
                                   StoreProducts::FREE_COIN_PACK_AMOUNT()));
    EXPECT_EQ(store->eraserAdTitle->text(),
              PhraseText::Replaced("Item Selection/Eraser Packs/Free N Erasers",
                                   StoreProducts::FREE_ERASER_PACK_AMOUNT()));
    EXPECT_TRUE(store->coinAdTitle->transform().IsChildOf(screen->getMoreCoinsPanel->transform()));
    EXPECT_TRUE(
        store->eraserAdTitle->transform().IsChildOf(screen->getMoreErasersPanel->transform()));
    // From a refused purchase: the warning, then its way to the coins panel.
    screen->PurchaseCharacter(CharacterNames::Alien, 15000);
    ASSERT_TRUE(CharacterScreenFixture::Shown(screen->coinWarningPanel));
    // The button is looked up inside the warning by its path, so this also proves that the warning
    // has its own way to the coins panel.
    Click(world()
              .Find("Coin Warning")
              ->transform()
              .Find("Get More")
              ->gameObject()
              .GetComponent<Button>());
    Seconds(0.3f);
    EXPECT_FALSE(CharacterScreenFixture::Shown(screen->coinWarningPanel));
    ASSERT_TRUE(CharacterScreenFixture::Shown(screen->getMoreCoinsPanel));
    // 15000 - 14000 = 1000, carried over from the purchase that was just refused.
    EXPECT_EQ(screen->coinsNeededText->text(),
              PhraseText::Replaced("Item Selection/Coins Needed", 1000));
    // A free video closes the gap while the panel is open.
    ads->available = true;
    Click(store->freeCoinButton.Get());
    ads->start(true);
    ads->done(true);
    Frames(1);
    // The pack's size is read and not assumed, so both outcomes are covered. A pack of 400 would
    // leave 600 missing, and one of 1000 or more hides the line.
    const int paid = StoreProducts::FREE_COIN_PACK_AMOUNT();
    EXPECT_EQ(Coins(), 14000 + paid);
    if (paid < 1000)
        EXPECT_EQ(screen->coinsNeededText->text(),
                  PhraseText::Replaced("Item Selection/Coins Needed", 1000 - paid));
    else
        EXPECT_FALSE(screen->coinsNeededText->gameObject().activeSelf()) << "nothing missing";
    ads->available = false;
    // No video: the message goes over the panel, and back closes it first.
    Click(store->freeCoinButton.Get());
    Frames(1);
    // The message is last in the panel list, above the coins panel, so the first back closes the
    // message and the second one the panel.
    EXPECT_EQ(screen->panelTransformList.back(),
              Ref<GameObject>(&PluginManager::warningPopup->gameObject()));
    PressBack();
    Seconds(0.3f);
    EXPECT_TRUE(CharacterScreenFixture::Shown(screen->getMoreCoinsPanel));
    PressBack();
    Seconds(0.3f);
    EXPECT_FALSE(CharacterScreenFixture::Shown(screen->getMoreCoinsPanel));
    // The eraser balance opens the erasers panel, which names the unlock price.
    Click(world().Find("Balance ui/eraser")->GetComponent<Button>());
    Frames(1);
    ASSERT_TRUE(CharacterScreenFixture::Shown(screen->getMoreErasersPanel));
    // Reached from the balance and not from a refused unlock, the panel still names the price.
    EXPECT_EQ(screen->eraserPriceText->text(),
              PhraseText::Replaced("Item Selection/Eraser Price", 30));
    // Each press of back was taken by an open panel, so none of them led to the main menu.
    EXPECT_EQ(world().activeSceneName(), ItemSelectionScene::kName);
}

TEST_F(ItemSelectionSceneTest, AFollowerNeverBoughtIsNotShownAndReadsAsNone) {
    // Selected without ever being purchased, a state that the cards themselves do not produce.
    Saved().SaveSelectedFollower(FollowerNames::Devil);
    // Capturing has to start before Open(), because the warning is written while the screen loads
    // the selection.
    LogCapture log;
    Open();
    EXPECT_TRUE(world().FindObjectsOfType<FollowerController>().empty());
    EXPECT_TRUE(CharacterScreenFixture::Shown(screen->addFollowerButton));
    EXPECT_FALSE(CharacterScreenFixture::Shown(screen->changeFollowerButton));
    // More than one reader may ask for the selection, so the number of warnings is left open.
    EXPECT_GT(log.CountWarnings("not one the player owns"), 0);
    screen->ShowFollowerSelectionList();
    Frames(1);
    FollowerCardScript* devil = CardOf<FollowerCardScript>(FollowerNames::Devil);
    EXPECT_FALSE(devil->selectedText->activeSelf()) << "a price card, not a chosen one";
    EXPECT_TRUE(devil->buyButton->activeSelf());
}

// The main menu's small preview: the chosen character dressed, without follower or grid.
TEST_F(ItemSelectionSceneTest, OnTheMainMenuTheCharacterIsSmallDressedAndAlone) {
    // The ghost is owned and selected, so its absence below is due to the menu form and not to an
    // empty choice.
    Saved().PurchaseFollower(FollowerNames::Ghost);
    Saved().SaveSelectedFollower(FollowerNames::Ghost);
    // A bare scene with just the two managers takes the menu's name. The function runs only when
    // the scene is loaded, after the saved data has been set.
    World::RegisterScene("Main Menu", [](World& w) {
        auto* preview = w.CreateObject("Preview")->AddComponent<ItemSelectionManager>();
        // Set while the scene is being built, before its first frame, as it decides between the
        // reduced form and the full screen.
        preview->mainMenu = true;
        auto* items = w.CreateObject("Items")->AddComponent<ItemManager>();
        items->characterItems = ItemCatalogue::Build();
        // A follower template is supplied as well, so a missing template cannot be the reason why
        // no follower appears.
        items->followerTemplates[3] =
            Template::Find(FollowerTemplates::TemplateName(FollowerNames::Ghost));
        preview->itemManager = items;
        for (int c = 0; c < kCharacterCount; ++c)
            preview->playerTemplates[static_cast<std::size_t>(c)] =
                Template::Find(CharacterDressing::ModelName(static_cast<CharacterNames>(c)));
    });
    ASSERT_TRUE(world().LoadSceneNow("Main Menu"));
    Frames(3);
    screen = world().FindObjectOfType<ItemSelectionManager>();
    auto* robot = static_cast<RobotItemManager*>(screen->characterItemManager.Get());
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->transform().position(), ItemSelectionManager::kMenuPosition);
    EXPECT_FLOAT_EQ(robot->transform().localScale().x, 0.6f);
    // Exactly one piece on the hat point: the robot is dressed, and nothing was put on twice.
    EXPECT_EQ(robot->hatTransform->transform().childCount(), 1) << "the propeller is on";
    EXPECT_TRUE(world().FindObjectsOfType<FollowerController>().empty());
    EXPECT_TRUE(world().FindObjectsOfType<ItemIconScript>().empty());
}

TEST_F(ItemSelectionSceneTest, TheMenuPreviewStandsDressedUnderTheSlotItIsGiven) {
    Saved().PurchasedCharacter(CharacterNames::Cowboy);
    Saved().SaveSelectedCharacter(CharacterNames::Cowboy);
    Saved().SaveAssignedItem(CharacterNames::Cowboy, "Hat02", true);
    // As in the test above, an owned and chosen follower is what makes its absence mean something.
    Saved().PurchaseFollower(FollowerNames::Ghost);
    Saved().SaveSelectedFollower(FollowerNames::Ghost);
    World::RegisterScene("Main Menu", [](World& w) {
        GameObject* slot = w.CreateObject("Character Preview");
        // Position and scale are deliberately not the defaults, so a model placed in the world
        // instead of under the slot would be noticed.
        slot->transform().SetPosition({-1.2f, 1.9f, 8.0f});
        slot->transform().SetLocalScale(Vec3(2.0f));
        MenuCharacterPreview::Build(*slot);
    });
    ASSERT_TRUE(world().LoadSceneNow("Main Menu"));
    Frames(3);
    screen = world().FindObjectOfType<ItemSelectionManager>();
    ASSERT_NE(screen, nullptr);
    CharacterItemManagerBase* model = screen->characterItemManager.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->myName, CharacterNames::Cowboy);
    EXPECT_EQ(model->transform().parent(), &world().Find("Character Preview")->transform());
    // The model's world position equals the slot's, so it stands right at the slot's origin with
    // no offset of its own.
    EXPECT_EQ(model->transform().position(), Vec3(-1.2f, 1.9f, 8.0f));
    // This is the scale within the slot. The slot's own factor of 2 comes on top and must not be
    // worked into it.
    EXPECT_FLOAT_EQ(model->transform().localScale().x, ItemSelectionManager::kMenuScale);
    // Comparing the whole list proves that the saved hat is on and that no other piece hangs
    // there.
    EXPECT_EQ(Pieces(static_cast<CowboyItemManager*>(model)->hatTransform),
              std::vector<std::string>{PieceOf(CharacterNames::Cowboy, "Hat02")});
    EXPECT_TRUE(world().FindObjectsOfType<FollowerController>().empty());
    EXPECT_TRUE(world().FindObjectsOfType<ItemIconScript>().empty());
}

}  // namespace
}  // namespace skyrun::test
