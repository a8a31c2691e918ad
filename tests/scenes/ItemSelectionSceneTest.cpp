// The character screen: buying and choosing characters and followers, its panels and back key,
// the hand-over from the game over, and its reduced form on the main menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/PhraseTable.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/arena/FollowerController.h"
#include "game/characters/CharacterCardScript.h"
#include "game/characters/CharacterItemManagerBase.h"
#include "game/characters/CharacterScreenFixture.h"
#include "game/characters/FollowerCardScript.h"
#include "game/characters/ItemCatalogue.h"
#include "game/characters/ItemManager.h"
#include "game/characters/RobotItemManager.h"
#include "game/economy/StoreProducts.h"
#include "game/frontend/MusicManager.h"
#include "game/templates/CharacterDressing.h"
#include "game/templates/FollowerTemplates.h"

namespace skyrun::test {
namespace {

class ItemSelectionSceneTest : public CharacterScreenFixture {
protected:
    int Coins() const { return DataStorage::GetCurrencyBalance(CurrencyName::KiroCoin); }
    void SetCoins(int coins) {
        DataStorage::AddCurrencyItem(CurrencyName::KiroCoin, coins - Coins());
    }

    template <typename Card, typename Name>
    Card* CardOf(Name name) {
        for (Card* card : world().FindObjectsOfType<Card>()) {
            if constexpr (std::is_same_v<Card, CharacterCardScript>) {
                if (card->characterName == name) return card;
            } else if (card->followerName == name) {
                return card;
            }
        }
        ADD_FAILURE() << "no open card";
        return nullptr;
    }

    CharacterNames Shown() const { return screen->characterItemManager->myName; }
};

TEST_F(ItemSelectionSceneTest, AlienCostsItsFullPriceAndIsShownOnceBought) {
    SetCoins(14999);
    Open();
    screen->ShowCharacterSelectionList();
    Frames(1);
    CharacterCardScript* alien = CardOf<CharacterCardScript>(CharacterNames::Alien);
    ASSERT_EQ(alien->price, 15000);
    alien->Purchase();
    EXPECT_TRUE(CharacterScreenFixture::Shown(screen->coinWarningPanel));
    EXPECT_EQ(screen->panelTransformList.back(), screen->coinWarningPanel);
    EXPECT_EQ(Coins(), 14999);
    EXPECT_FALSE(DataStorage::IsCharacterPurchased(CharacterNames::Alien));
    EXPECT_EQ(Shown(), CharacterNames::Robot);
    SetCoins(15000);
    alien->Purchase();
    Frames(2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(DataStorage::IsCharacterPurchased(CharacterNames::Alien));
    EXPECT_EQ(DataStorage::LoadSelectedCharacter(), static_cast<int>(CharacterNames::Alien));
    EXPECT_EQ(Shown(), CharacterNames::Alien);
    EXPECT_TRUE(alien->selectedText->activeSelf());
    EXPECT_FALSE(alien->buyButton->activeSelf());
    ASSERT_FALSE(analytics.Events().empty());
    EXPECT_EQ(analytics.Events().back().name, "Purchase Character");
    EXPECT_EQ(std::get<std::string>(analytics.Events().back().params.at(0).second), "Alien");
}

TEST_F(ItemSelectionSceneTest, NoPriceCanTurnAPurchaseIntoAPayOut) {
    SetCoins(100);
    Open();
    EXPECT_FALSE(screen->PurchaseCharacter(CharacterNames::Angel, -5000));
    EXPECT_FALSE(screen->PurchaseFollower(FollowerNames::Kiss, -1));
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(DataStorage::IsCharacterPurchased(CharacterNames::Angel));
    EXPECT_FALSE(DataStorage::IsFollowerPurchased(FollowerNames::Kiss));
    EXPECT_TRUE(screen->PurchaseFollower(FollowerNames::Kiss, 0)) << "a free one is fine";
}

TEST_F(ItemSelectionSceneTest, EachPurchaseReachesTheDiskInOneWrite) {
    SetCoins(200000);
    DataStorage::AddCurrencyItem(CurrencyName::Eraser, 30);
    Open();
    const int before = prefs.SyncCount();
    EXPECT_TRUE(screen->PurchaseCharacter(CharacterNames::Angel, 20000));
    EXPECT_EQ(prefs.SyncCount(), before + 1);
    EXPECT_TRUE(screen->PurchaseFollower(FollowerNames::Pirate, 28549));
    EXPECT_EQ(prefs.SyncCount(), before + 2);
    Frames(2);
    ItemIconScript* halo = Icon("Halo03");
    halo->SelectItem();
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
    EXPECT_EQ(Coins(), 100000 - StoreProducts::GetFollowerPrice(FollowerNames::Happy));
    ASSERT_TRUE(screen->characterItemManager->followerController);
    FollowerController& follower = *screen->characterItemManager->followerController;
    EXPECT_EQ(follower.transform().position(), CharacterItemManagerBase::kScreenFollowerOffset);
    EXPECT_FALSE(follower.playerCharacter) << "on the screen it follows no one";
    EXPECT_EQ(world().FindObjectsOfType<FollowerController>().size(), 1u);
}

TEST_F(ItemSelectionSceneTest, BuyingTheCoolFollowerUnlocksItsAchievementOnce) {
    SetCoins(100000);
    Open();
    screen->ShowFollowerSelectionList();
    Frames(1);
    FollowerCardScript* cool = CardOf<FollowerCardScript>(FollowerNames::Cool);
    cool->Purchase();
    Frames(1);
    screen->ShowFollowerSelectionList();
    Frames(1);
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
    CardOf<FollowerCardScript>(FollowerNames::Dumb)->Purchase();
    ASSERT_TRUE(CharacterScreenFixture::Shown(screen->coinWarningPanel));
    PressBack();
    Seconds(0.3f);
    EXPECT_FALSE(CharacterScreenFixture::Shown(screen->coinWarningPanel));
    EXPECT_TRUE(CharacterScreenFixture::Shown(screen->followerSelectionList));
    PressBack();
    Seconds(0.3f);
    EXPECT_FALSE(CharacterScreenFixture::Shown(screen->followerSelectionList));
    EXPECT_EQ(world().activeSceneName(), ItemSelectionScene::kName);
    PressBack();
    Seconds(0.6f);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

TEST_F(ItemSelectionSceneTest, FromTheGameOverTheListOpensOnTheCharacterToBuyAfterHalfASecond) {
    ItemSelectionManager::showLastAvailableCharacter = true;
    ItemSelectionManager::lastAvailableCharacter = CharacterNames::Vampire;
    Open();
    Seconds(0.4f);
    EXPECT_FALSE(CharacterScreenFixture::Shown(screen->characterSelectionList));
    Seconds(0.15f);
    ASSERT_TRUE(CharacterScreenFixture::Shown(screen->characterSelectionList));
    EXPECT_FALSE(ItemSelectionManager::showLastAvailableCharacter);
    Frames(20);
    CharacterCardScript* vampire = CardOf<CharacterCardScript>(CharacterNames::Vampire);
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
    MusicManager::Ensure(world());
    Frames(1);
    Open();
    const AudioMixer& music = *app.audio().Mixer(MusicManager::kMixer);
    EXPECT_EQ(music.targetSnapshot(), "LowPass Snapshot");
    ads->available = true;
    ItemIconScript* icon = Icon("Dish");
    icon->scratchByVideo = true;
    icon->SelectItem();
    ads->start(true);
    EXPECT_EQ(music.targetSnapshot(), "Mute Snapshot");
    ads->done(false);
    EXPECT_EQ(music.targetSnapshot(), "LowPass Snapshot");
    screen->Go();
    EXPECT_EQ(music.targetSnapshot(), "Mute Snapshot");
}

TEST_F(ItemSelectionSceneTest, GoCoversTheScreenAndStartsTheArena) {
    Open();
    screen->Go();
    Frames(1);
    EXPECT_TRUE(screen->loadingImage->gameObject().activeSelf());
    Seconds(0.6f);
    EXPECT_EQ(world().activeSceneName(), "Level");
}

TEST_F(ItemSelectionSceneTest, EveryLabelIncludingTheCardNamesUsesAKnownPhrase) {
    const PhraseTable table =
        PhraseTable::Load(std::filesystem::path(SKYRUN_CONTENT_DIR) / "text" / "phrases.csv");
    Open();
    screen->ShowCharacterSelectionList();
    screen->ShowFollowerSelectionList();
    Frames(2);
    std::vector<Text*> texts;
    for (const char* canvas : {"Item Selection", "Panels"}) {
        const std::vector<Text*> more = world().Find(canvas)->GetComponentsInChildren<Text>(true);
        texts.insert(texts.end(), more.begin(), more.end());
    }
    int named = 0;
    for (const Text* text : texts) {
        if (text->phraseKey().empty()) continue;
        EXPECT_TRUE(table.HasKey(text->phraseKey()))
            << "\"" << text->phraseKey() << "\" on " << text->gameObject().name();
        named += text->gameObject().name() == "Name";
    }
    EXPECT_EQ(named, 2 * (kCharacterCount + kFollowerCount)) << "both sides of every card";
}

// The main menu's small preview: the chosen character dressed, without follower or grid.
TEST_F(ItemSelectionSceneTest, OnTheMainMenuTheCharacterIsSmallDressedAndAlone) {
    DataStorage::PurchaseFollower(FollowerNames::Ghost);
    DataStorage::SaveSelectedFollower(FollowerNames::Ghost);
    World::RegisterScene("Main Menu", [](World& w) {
        auto* preview = w.CreateObject("Preview")->AddComponent<ItemSelectionManager>();
        preview->mainMenu = true;
        auto* items = w.CreateObject("Items")->AddComponent<ItemManager>();
        items->characterItems = ItemCatalogue::Build();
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
    EXPECT_EQ(robot->hatTransform->transform().childCount(), 1) << "the propeller is on";
    EXPECT_TRUE(world().FindObjectsOfType<FollowerController>().empty());
    EXPECT_TRUE(world().FindObjectsOfType<ItemIconScript>().empty());
}

}  // namespace
}  // namespace skyrun::test
