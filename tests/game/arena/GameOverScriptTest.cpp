/*
 * Runs the results panel against saved data, a session and simulated time, and reads back the
 * labels, card and balances a player would see. The fixture builds the panel by hand while it is
 * inactive; Show then activates it and passes in the run's results. From there the tests step time
 * through the score count-up and the unlock card's two stages. Money is checked in the saved
 * balance as well as in the text, because the coins earned also decide which character the card
 * offers.
 */
#include "game/arena/GameOverScript.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/platform/Paths.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/fakes/RecordingShare.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/StoreProducts.h"
#include "game/save/DataStorage.h"
#include "game/session/GameSession.h"
#include "game/templates/UiFactory.h"

namespace skyrun {
namespace {

class GameOverScriptTest : public test::EconomyFixture {
protected:
    GameOverScriptTest() {
        Saved().PurchasedCharacter(CharacterNames::Robot);
        GameObject& root = UiFactory::ScreenCanvas(world(), "Results", 0)->gameObject();
        // The root stays inactive until Show, so the panel's fields are wired before it first
        // becomes active.
        root.SetActive(false);
        panel = root.AddComponent<GameOverScript>();
        panel->totalScoreText = Label(root, "Score");
        panel->highScoreText = Label(root, "Best");
        panel->kiroCoinsText = Label(root, "Coins");
        panel->erasersText = Label(root, "Erasers");
        panel->unlockText = Label(root, "Unlock Text");
        panel->paperHole = world().CreateObject("Hole", &root.transform());
        panel->skipButton = world().CreateObject("Skip", &root.transform());
        panel->buyButton = world().CreateObject("Buy", &root.transform());
        GameObject* card = world().CreateObject("Card", &root.transform());
        panel->unlockImage = UiFactory::AddImage(*card, "Picture", "", {});
        panel->unlockAnimator = card->AddComponent<Animator>();
        panel->unlockAnimator->LoadController("unlock_card");
        // The card starts hidden, so a test that finds it active knows the panel put it up.
        card->SetActive(false);
        // Each character gets a distinct sprite name, so a test can tell from the picture which
        // one the card shows: "head 0" is Alien, "head 1" is Angel.
        for (int i = 0; i < kCharacterCount; ++i)
            panel->CharacterSprites[static_cast<std::size_t>(i)] = "head " + std::to_string(i);
        // Starts from false, so a true value after Show comes from the panel.
        Session().showLastAvailableCharacter = false;
    }
    Text* Label(GameObject& root, const char* name) {
        return UiFactory::AddText(root, name, "", {}, 20, true);
    }
    // Activation comes before Init, so the panel is already active when the results reach it.
    void Show(int score, int erasers = 0, DeathType death = DeathType::BulletHitDeath) {
        panel->gameObject().SetActive(true);
        panel->Init(score, erasers, death);
    }
    std::string ScoreShown() const { return panel->totalScoreText->text(); }
    bool CardShown() const { return panel->unlockAnimator->gameObject().activeSelf(); }
    std::string CardText() const { return panel->unlockText->text(); }
    // Adds the difference to the present balance, which lands on the exact amount from any start;
    // with 500 saved, SetCoins(0) adds -500.
    void SetCoins(int coins) {
        Saved().AddCurrencyItem(CurrencyName::KiroCoin,
                                coins - Saved().GetCurrencyBalance(CurrencyName::KiroCoin));
    }

    GameOverScript* panel = nullptr;
};

// Zero leaves nothing to count, so the count must end by itself and take the skip button away with
// no call to SkipCounter.
TEST_F(GameOverScriptTest, ScoreOfZeroEndsTheCountUpOnItsFirstFrame) {
    Show(0);
    Seconds(0.75f);
    Frames(1);
    EXPECT_FALSE(panel->countTotalScore);
    EXPECT_EQ(ScoreShown(), "0");
    EXPECT_FALSE(panel->skipButton->activeSelf());
}

// After 0.8 seconds the count is running and shows a value strictly between the ends. The 10
// seconds after that take it past its end, where a last step that overshot would show as something
// other than 12345.
TEST_F(GameOverScriptTest, CountUpClimbsAndStopsExactlyOnTheScore) {
    Show(12345);
    Seconds(0.8f);
    EXPECT_TRUE(panel->countTotalScore);
    const int midway = std::stoi(ScoreShown());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 12345);
    Seconds(10.0f);
    EXPECT_FALSE(panel->countTotalScore);
    EXPECT_EQ(ScoreShown(), "12345");
}

// The skip comes at 0.3 seconds and the check at 1.3, past the 0.8 at which an unskipped count is
// running, so a delayed start that ignored the skip would be caught here.
TEST_F(GameOverScriptTest, SkipBeforeTheCountStartsIsNotUndoneByIt) {
    Show(5000);
    Seconds(0.3f);
    panel->SkipCounter();
    Seconds(1.0f);
    EXPECT_FALSE(panel->countTotalScore);
    EXPECT_EQ(ScoreShown(), "5000");
}

// The cases sit on both sides of the rounding: 8 * 0.12 = 0.96 pays 0 and 9 * 0.12 = 1.08 pays 1.
// A score of 25 gives exactly 3, which a product landing just below it would round down to 2.
struct CoinCase {
    int score;
    int coins;
};

class GameOverCoinsTest : public GameOverScriptTest,
                          public ::testing::WithParamInterface<CoinCase> {};

TEST_P(GameOverCoinsTest, ScoreEarnsTwelvePercentRoundedDown) {
    SetCoins(100000000);  // every character affordable, so no card interferes
    Show(GetParam().score);
    EXPECT_EQ(panel->kiroCoinsText->text(), std::to_string(GetParam().coins));
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 100000000 + GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Scores, GameOverCoinsTest,
                         ::testing::Values(CoinCase{0, 0}, CoinCase{8, 0}, CoinCase{9, 1},
                                           CoinCase{25, 3}, CoinCase{10000, 1200}));

// Show has already called Init once, so this second call must add nothing: 1000 earns 120, not
// 240.
TEST_F(GameOverScriptTest, ResultsArrivingTwicePayOnce) {
    SetCoins(0);
    Show(1000);
    panel->Init(1000, 0, DeathType::BulletHitDeath);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 120);
}

TEST_F(GameOverScriptTest, EatenHeadHidesThePaperHole) {
    Show(10, 0, DeathType::EatenDeath);
    EXPECT_FALSE(panel->paperHole->activeSelf());
}

// A score of 0 earns nothing, so the balance stays at 15000. That covers Alien, and the first card
// offers him with a buy button. By 4.55 seconds that card is on its way out and the session flag
// is down; 0.75 seconds later the card returns for Angel, 5000 coins short and so without a buy
// button.
TEST_F(GameOverScriptTest, AffordableCharacterShowsThenTheNextTargetAsTimed) {
    SetCoins(15000);
    Show(0, 4);
    EXPECT_EQ(panel->erasersText->text(), "4");
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(CardText(), "Alien unlocked!");
    EXPECT_EQ(panel->unlockImage->sprite(), "head 0");
    EXPECT_TRUE(panel->buyButton->activeSelf());
    EXPECT_EQ(Session().lastAvailableCharacter, CharacterNames::Alien);
    EXPECT_TRUE(Session().showLastAvailableCharacter);
    Seconds(4.55f);
    EXPECT_FALSE(Session().showLastAvailableCharacter);
    EXPECT_TRUE(panel->unlockAnimator->IsName("Out"));
    Seconds(0.75f);
    EXPECT_EQ(CardText(), "5000 more coins for the next character");
    EXPECT_EQ(panel->unlockImage->sprite(), "head 1");
    EXPECT_FALSE(panel->buyButton->activeSelf());
    EXPECT_EQ(Session().lastAvailableCharacter, CharacterNames::Angel);
    EXPECT_TRUE(Session().showLastAvailableCharacter);
}

// With Alien owned, Angel is next, and 30000 - 29000 leaves 1000 to go. Cezar is affordable but
// comes after her, so he must not be offered in her place.
TEST_F(GameOverScriptTest, WalkStopsAtTheFirstCharacterTheBalanceDoesNotCover) {
    Saved().PurchasedCharacter(CharacterNames::Alien);
    StoreProducts::ANGEL_PRICE() = 30000;
    SetCoins(29000);  // covers Cezar at 28500, not Angel
    Show(0);
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(CardText(), "1000 more coins for the next character");
    EXPECT_EQ(Session().lastAvailableCharacter, CharacterNames::Angel);
    EXPECT_FALSE(panel->buyButton->activeSelf());
}

// Six seconds is longer than both card stages take in the timed test, so a late card would show up
// too.
TEST_F(GameOverScriptTest, EveryCharacterOwnedShowsNoCard) {
    for (int i = 0; i < kCharacterCount; ++i)
        Saved().PurchasedCharacter(static_cast<CharacterNames>(i));
    SetCoins(5);
    Show(100);
    Seconds(6.0f);
    EXPECT_FALSE(CardShown());
}

// Only Yokozu is left to buy, so there is no next target to swap in. The card and the session flag
// must outlast the time at which the swap would otherwise come.
TEST_F(GameOverScriptTest, LastAffordableWithNothingLeftStaysUp) {
    for (int i = 0; i < kCharacterCount; ++i)
        if (static_cast<CharacterNames>(i) != CharacterNames::Yokozu)
            Saved().PurchasedCharacter(static_cast<CharacterNames>(i));
    SetCoins(100000);
    Show(0);
    Seconds(6.0f);
    EXPECT_EQ(CardText(), "Yokozu unlocked!");
    EXPECT_TRUE(Session().showLastAvailableCharacter);
}

// The run's coins must be paid before the card is chosen, so that the choice is made on 14000 +
// 1200 = 15200.
TEST_F(GameOverScriptTest, TheRunsCoinsCountTowardTheCheck) {
    SetCoins(14000);
    Show(10000);  // + 1200 coins
    EXPECT_EQ(CardText(), "Alien unlocked!");
}

TEST_F(GameOverScriptTest, ShareWritesTheScreenAndOffersItWithTheScore) {
    test::TempDir temp;
    Paths::SetDataDirOverride(temp.Path());
    RecordingShare share;
    Platform::SetShare(&share);
    // Stands in for the real screen: 4 * 2 pixels of three bytes each make the 24 bytes.
    GameOverScript::screenCapture = [] {
        return CapturedImage{.width = 4, .height = 2, .rgb = std::vector<std::uint8_t>(24, 200)};
    };
    Show(321);
    // Ends the count-up at once, so the share is asked for with the final score on screen.
    panel->SkipCounter();
    panel->ShareScore();
    Frames(2);
    ASSERT_EQ(share.Requests().size(), 1u);
    const ShareRequest& request = share.Requests()[0];
    EXPECT_EQ(request.file, Paths::CacheDir() / "shared img.png");
    EXPECT_TRUE(std::filesystem::exists(request.file));
    EXPECT_EQ(request.subject, "Gorvik: Skyrun");
    EXPECT_EQ(request.text, "I scored 321 in Gorvik: Skyrun! Can you beat me?");
    // The capture hook, the share target and the folder override outlive the test, while share and
    // temp are locals, so they are cleared before those go.
    GameOverScript::screenCapture = {};
    Platform::SetShare(nullptr);
    Paths::SetDataDirOverride({});
}

}  // namespace
}  // namespace skyrun
