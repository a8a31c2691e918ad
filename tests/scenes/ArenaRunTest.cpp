// The run manager in a real "Level" scene: the revive offer, pause, focus, results and leaving.
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/AnimationCustomEvents.h"
#include "game/arena/EnergyBarController.h"
#include "game/arena/GameOverScript.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/LevelManager.h"
#include "game/catalogue/CatalogueView.h"
#include "game/save/DataStorage.h"
#include "game/save/PrefsNames.h"
#include "game/sound/AudioManager.h"
#include "game/templates/ArenaControllers.h"

namespace skyrun::test {
namespace {

// Drives a run from its start through pause, death, revive and results to leaving the scene, and
// checks what is shown, saved and reported. Kill() ends a run through the keyboard; after it the
// run either offers a revive or shows the results after a delay that depends on the kind of death.
// The tests answer for the video themselves by calling ads->start and ads->done, so they decide
// when it begins and how it ends. Saved data, the ad counters and the recorded events outlive a
// single StartLevel(), which is why tests that loop over cases reset them or compare differences.
class ArenaRunTest : public LevelFixture {
protected:
    bool ReviveOffered() const { return game->wiring.revivePanel->activeSelf(); }
    bool ResultsShown() const {
        // The results appear on one of two panels, depending on where the head died, so either one
        // counts.
        return game->wiring.gameoverPanelLeft->gameObject().activeSelf() ||
               game->wiring.gameoverPanelRight->gameObject().activeSelf();
    }
    std::string TimerText() const { return game->wiring.reviveTimerText->text(); }
    void Kill() { PressKey(Key::K); }
    int Events(const std::string& name, const std::string& key) const {
        int count = 0;
        // An event matches by its name and the key of its first parameter; events without
        // parameters are passed over. This tells apart events of one name, such as "Watch Video
        // Ad" with "Revive Request" or with "Revive Reward".
        for (const AnalyticsEvent& e : analytics.Events())
            if (e.name == name && !e.params.empty() && e.params.front().first == key) ++count;
        return count;
    }
};

TEST_F(ArenaRunTest, ReviveIsOfferedAtExactly500WithAVideo) {
    ads->available = true;
    StartLevel();
    game->AddScore(500);
    Kill();
    EXPECT_TRUE(player->IsDead());
    EXPECT_TRUE(ReviveOffered());
    // Without an offer the results would be up after half a second, so a full second shows that
    // the offer holds them back.
    Seconds(1.0f);
    EXPECT_FALSE(ResultsShown());
}

TEST_F(ArenaRunTest, At499OrWithoutAVideoTheRunEndsAtOnce) {
    struct Case {
        bool video;
        int score;
    };
    // Each case breaks one of the two conditions and keeps the other: 499 points with a video,
    // then 500 points without one.
    for (const Case c : {Case{true, 499}, Case{false, 500}}) {
        SCOPED_TRACE(testing::Message() << "video " << c.video << ", score " << c.score);
        ads->available = c.video;
        StartLevel();
        game->AddScore(c.score);
        Kill();
        EXPECT_FALSE(ReviveOffered());
        Seconds(0.5f);
        EXPECT_TRUE(ResultsShown());
    }
}

TEST_F(ArenaRunTest, CountdownShowsFourToZeroAndTheOfferExpiresAtSixSeconds) {
    ads->available = true;
    StartLevel();
    game->AddScore(800);
    Kill();
    // At 60 frames a second the text must still read "5" one frame before the first second is
    // over; the 60th frame turns it to "4".
    Frames(59);
    EXPECT_EQ(TimerText(), "5");
    // Each pass steps over one change and then waits up to a frame before the next. After the loop
    // 59 + 5 * 60 = 359 frames have gone by, so the single frame further down completes 360, or
    // six seconds.
    for (const char* shown : {"4", "3", "2", "1", "0"}) {
        Frames(1);
        EXPECT_EQ(TimerText(), shown);
        Frames(59);
    }
    EXPECT_EQ(game->wiring.revivePanel->GetComponentInChildren<Animator>()->IsTriggerSet("hide"), false);
    Frames(1);
    EXPECT_FALSE(game->wiring.reviveButton->interactable()) << "expired at 6 s";
    Seconds(0.5f);
    EXPECT_TRUE(ResultsShown());
    EXPECT_EQ(ads->shows, 0);
}

TEST_F(ArenaRunTest, WatchedVideoRevivesWithOneHeartAndTheOfferNeverComesAgain) {
    ads->available = true;
    StartLevel();
    game->AddScore(700);
    Kill();
    // Revive() asks for the video but does not revive yet; the head comes back when the video
    // reports success through ads->done.
    game->Revive();
    ASSERT_EQ(ads->shows, 1);
    ads->start(true);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "frozen while the video plays";
    EXPECT_EQ(game->wiring.audioManager->musicState(), AudioManager::MusicState::Muted);
    // Eight seconds are longer than the six that the offer lasts, so a countdown still running
    // would have ended the run by now.
    Seconds(8.0f);
    EXPECT_FALSE(ResultsShown()) << "the countdown stopped when the video was chosen";
    // Some invert time is left over on purpose, to show that the countdown stopped by the death is
    // taken up again after the revive.
    game->wiring.levelManager->currentInvertTime = 4.0f;
    ads->done(true);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(game->wiring.pauseButton->IsTriggerSet("in"));
    EXPECT_TRUE(game->wiring.levelManager->invertCountDown) << "the invert countdown goes on";
    EXPECT_FALSE(player->IsDead());
    EXPECT_TRUE(player->myRigidBody->simulated());
    EXPECT_EQ(player->HearthsRemained(), 1);
    EXPECT_TRUE(game->reviveUsed);
    EXPECT_EQ(Events("Watch Video Ad", "Revive Request"), 1);
    EXPECT_EQ(Events("Watch Video Ad", "Revive Reward"), 1);
    // Immune for 3.5 s after the revive.
    Seconds(3.4f);
    // 3.4 s are still within the 3.5 s of immunity, and the next 0.2 s lead past its end. This is
    // longer than the two seconds that follow an ordinary hit.
    EXPECT_TRUE(player->hit);
    Seconds(0.2f);
    EXPECT_FALSE(player->hit);

    // The panel from the first offer is switched off by hand, so finding it active after the next
    // death could only mean a second offer.
    game->wiring.revivePanel->SetActive(false);
    Kill();
    EXPECT_FALSE(ReviveOffered());
    Seconds(0.5f);
    EXPECT_TRUE(ResultsShown());
    EXPECT_EQ(ads->shows, 1);
}

TEST_F(ArenaRunTest, AVideoThatFailsUnfreezesAndEndsTheRun) {
    ads->available = true;
    StartLevel();
    game->AddScore(900);
    Kill();
    game->Revive();
    ads->start(true);
    // A failed video ends the offer: time and music run again, the head stays dead and the results
    // follow. The revive is not marked as used and no reward event is sent.
    ads->done(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(game->wiring.audioManager->musicState(), AudioManager::MusicState::Playing);
    EXPECT_TRUE(player->IsDead());
    EXPECT_FALSE(game->reviveUsed);
    Seconds(0.5f);
    EXPECT_TRUE(ResultsShown());
    EXPECT_EQ(Events("Watch Video Ad", "Revive Reward"), 0);
}

// Two buttons, a countdown and the video's callback can all answer one offer.
TEST_F(ArenaRunTest, OnlyTheFirstAnswerToTheReviveOfferCounts) {
    // `answer` plays one sequence of replies to the same offer. The other fields say how the run
    // must stand afterwards and how many videos were shown.
    struct Case {
        const char* name;
        std::function<void()> answer;
        bool revived;
        int shows;
    };
    const Case cases[] = {
        {"skip pressed twice",
         [this] {
             // The second press comes when the offer is already answered and must not end, report
             // or pay the run again.
             game->SkipRevive();
             game->SkipRevive();
         },
         false, 0},
        {"countdown ran out, then skip",
         [this] {
             // Six seconds let the countdown answer first, so the skip arrives too late to count.
             Seconds(6.0f);
             game->SkipRevive();
         },
         false, 0},
        {"skip while the video plays, then the video succeeds",
         [this] {
             // The skip falls between the start and the end of the video. It settles the offer, so
             // the later success must not revive the head, though the video still counts as one
             // show.
             game->Revive();
             ads->start(true);
             game->SkipRevive();
             ads->done(true);
         },
         false, 1},
        {"revive pressed twice",
         [this] {
             // The second press must not ask for another video, so the show count stays at 1.
             game->Revive();
             game->Revive();
             ads->start(true);
             ads->done(true);
         },
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->available = true;
        ads->shows = 0;
        StartLevel();
        // Balances and events carry over from case to case, so the values before this run are kept
        // and the differences compared.
        const int erasers = Saved().GetCurrencyBalance(CurrencyName::Eraser);
        const int failed = Events("Level Failed", "Level");
        // Two erasers make a double payment visible: the balance would rise by 4 instead of 2. A
        // revived run pays nothing yet, because it has not ended.
        game->score.erasersCollected = 2;
        game->AddScore(600);
        Kill();
        ASSERT_TRUE(ReviveOffered());
        c.answer();
        Seconds(3.0f);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(ads->shows, c.shows);
        EXPECT_EQ(player->IsDead(), !c.revived);
        EXPECT_EQ(ResultsShown(), !c.revived);
        EXPECT_EQ(Events("Level Failed", "Level") - failed, c.revived ? 0 : 1);
        EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::Eraser) - erasers,
                  c.revived ? 0 : 2)
            << "the run pays once";
    }
}

TEST_F(ArenaRunTest, BothDeathsReleaseTheControlsAndStopTheHeadTheirOwnWay) {
    struct Case {
        DeathType type;
        HapticFeedback haptic;
        bool headActive;
        bool simulated;
    };
    // A shot head stays visible while its body leaves the simulation. An eaten head is switched
    // off as an object, and its body's simulated flag is left on.
    const Case cases[] = {{DeathType::BulletHitDeath, HapticFeedback::Heavy, true, false},
                          {DeathType::EatenDeath, HapticFeedback::Error, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        StartLevel();
        input.TouchDown(0, kRight);
        Frames(20);
        // The danger shake and the invert countdown are switched on first, so finding them off
        // afterwards shows that the death stopped them.
        game->DangerShake(true);
        game->wiring.levelManager->invertCountDown = true;
        // Earlier haptics are dropped, so the list below must hold exactly the one for this death.
        haptics.Clear();
        const Vec3 at = player->transform().position();
        player->Death(c.type);
        EXPECT_TRUE(player->IsDead());
        EXPECT_EQ(game->deathType, c.type);
        EXPECT_EQ(haptics.Played(), std::vector<HapticFeedback>{c.haptic});
        EXPECT_EQ(player->gameObject().activeSelf(), c.headActive);
        EXPECT_EQ(player->myRigidBody->simulated(), c.simulated);
        EXPECT_TRUE(game->wiring.gameCamera->IsTriggerSet("HitShake"));
        EXPECT_FALSE(game->wiring.gameCamera->GetBool("DangerShake"));
        EXPECT_TRUE(game->wiring.pauseButton->IsTriggerSet("out"));
        EXPECT_FALSE(game->wiring.levelManager->invertCountDown);
        auto* events = player->gameObject().GetComponent<AnimationCustomEvents>();
        EXPECT_TRUE(events->eyesAnimator->IsTriggerSet("die"));
        // The controls are let go and the body stopped, though the finger stays down.
        EXPECT_FALSE(player->isRightPressed);
        EXPECT_EQ(player->jetpackTargetPos, Vec3(0.0f));
        EXPECT_EQ(player->horizontalTargetPos, 0.0f);
        EXPECT_EQ(player->verticalTargetPos, 0.0f);
        EXPECT_EQ(player->myRigidBody->velocity(), Vec2(0.0f));
        // The finger is still on the right half during these frames, so flags that stay clear mean
        // that the touches go unread.
        Frames(10);
        EXPECT_FALSE(player->isRightPressed) << "a dead head does not read the touches";
        EXPECT_EQ(player->transform().position(), at) << "it stays where it died";
        // The finger is lifted before the next case, which then starts with a fresh touch of its
        // own.
        input.TouchUp(0, kRight);
        Frames(1);
    }
}

TEST_F(ArenaRunTest, ARestartedRunStartsFromTheDeclaredDefaultsAndMayBeRevivedAgain) {
    ads->available = true;
    StartLevel();
    game->AddScore(700);
    // Each counter gets a value other than zero, so a leftover from this run would show after the
    // restart.
    game->score.erasersCollected = 1;
    game->score.coinsCollected = 2;
    game->score.enemiesKilled = 3;
    Kill();
    // Two seconds of the offer take reviveTime from 5 to 3, and choosing the video stops it there.
    // That gives the restart a changed value to put back.
    Seconds(2.0f);
    game->Revive();
    ads->start(true);
    ads->done(true);
    Kill();
    Seconds(1.0f);
    ASSERT_TRUE(ResultsShown());
    ASSERT_EQ(game->reviveTime, 3);
    game->Restart();
    Seconds(0.5f);
    Frames(2);
    // The restart has replaced the scene, so the fixture's `game`, and further down `player`, must
    // be fetched again before use.
    game = world().FindObjectOfType<GameManager>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->score.playerScore, 0);
    EXPECT_EQ(game->reviveTime, 5);
    EXPECT_FALSE(game->reviveUsed);
    EXPECT_FALSE(game->score.isHighscoreChanged);
    EXPECT_FALSE(game->isPaused);
    // The last run ended by a shot, so the eaten death found here is the starting value and not a
    // leftover.
    EXPECT_EQ(game->deathType, DeathType::EatenDeath);
    EXPECT_EQ(game->score.erasersCollected + game->score.coinsCollected + game->score.enemiesKilled, 0);
    // The best score comes from the save and is the one value in this group that must outlive the
    // restart.
    EXPECT_EQ(game->score.currentHighscore, 700);
    player = game->playerController.Get();
    EXPECT_EQ(player->hits, 0);
    game->AddScore(500);
    Kill();
    EXPECT_TRUE(ReviveOffered()) << "one revive per run, not per launch";
}

TEST_F(ArenaRunTest, AStartedRunWithAVideoReadyAsksForNone) {
    ads->available = true;
    StartLevel();
    EXPECT_EQ(ads->requests, 0);
}

TEST_F(ArenaRunTest, PauseHoldsTheInvertCountdownAndASecondPauseChangesNothing) {
    StartLevel();
    game->wiring.levelManager->invertCountDown = true;
    game->wiring.levelManager->currentInvertTime = 2.0f;
    player->transform().SetPosition({2.0f, 6.0f, 0.0f});
    game->pauseGame();
    EXPECT_FALSE(game->wiring.levelManager->invertCountDown);
    EXPECT_TRUE(game->wiring.pauseButton->IsTriggerSet("out"));
    // A real pause at -4 would put the panel at 3. Finding it still at 2 shows that the second
    // call did not place it again.
    player->transform().SetPosition({-4.0f, 6.0f, 0.0f});
    game->pauseGame();
    EXPECT_FLOAT_EQ(game->wiring.pausePanel->transform().position().x, 2.0f) << "already paused";
    game->resumeGame();
    // Resuming starts the countdown again that the pause had held.
    EXPECT_TRUE(game->wiring.levelManager->invertCountDown);
    EXPECT_TRUE(game->wiring.pauseButton->IsTriggerSet("in"));
}

TEST_F(ArenaRunTest, NotificationReplaysItsShowAndHidesAfterItsTimeOrWhenTold) {
    StartLevel();
    GameObject* notification = world().CreateObject("Mystery Box Notification");
    auto* animator = notification->AddComponent<Animator>();
    animator->SetController(ArenaControllers::PopPanel());
    auto* icon = world().CreateObject("Icon", &notification->transform())->AddComponent<Image>();
    game->wiring.mysteryBoxNotificationAnimator = animator;
    game->wiring.mysteryBoxItemImage = icon;
    // The panel is first brought to "Shown", so that "Showing" after the call below proves a
    // replay from the start.
    Seconds(0.5f);
    ASSERT_EQ(animator->currentStateName(), "Shown");

    game->ShowNotification("loot/eraser", 2.0f);
    EXPECT_EQ(icon->sprite(), "loot/eraser");
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Showing") << "the show starts from its beginning";
    // The hide is due after 2 s: at about 1.9 s the panel still stands, and 0.2 s later it is on
    // its way out.
    Seconds(1.9f);
    EXPECT_EQ(animator->currentStateName(), "Shown");
    Seconds(0.2f);
    EXPECT_EQ(animator->currentStateName(), "Hiding");

    // Without a time the notification stays up until HideNotification() is called; five seconds
    // pass to show it.
    game->ShowNotification("loot/coin");
    Seconds(5.0f);
    EXPECT_EQ(animator->currentStateName(), "Shown") << "no timed hide";
    game->HideNotification();
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Hiding");
}

TEST_F(ArenaRunTest, LeavingCoversTheScreenAndLoadsItsSceneAfterHalfASecond) {
    // An almost empty scene takes this name, so the last case has something to load.
    World::RegisterScene("Item Selection", [](World& w) { w.CreateObject("Selection Stand-in"); });
    struct Case {
        const char* name;
        std::function<void(GameManager&)> leave;
        const char* scene;
        bool restarting;
    };
    const Case cases[] = {
        {"restart", [](GameManager& g) { g.Restart(); }, "Level", true},
        {"main menu", [](GameManager& g) { g.GoToMainMenu(); }, "Main Menu", true},
        {"next character", [](GameManager& g) { g.ShowLastAvailableCharacter(); },
         "Item Selection", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel();
        // The Ref turns false once its GameManager is destroyed with the scene, which a plain
        // pointer could not tell.
        Ref<GameManager> leaving = game;
        c.leave(*game);
        EXPECT_EQ(game->IsRestarting(), c.restarting);
        EXPECT_TRUE(game->wiring.loadingImage->IsTriggerSet("show"));
        // 25 frames are about 0.42 s, short of the half second; six more make 31 frames, about
        // 0.52 s, and the scene has changed.
        Frames(25);
        EXPECT_TRUE(leaving) << "not yet";
        Frames(6);
        EXPECT_FALSE(leaving) << "the scene was left";
        EXPECT_EQ(world().activeSceneName(), c.scene);
    }
}

TEST_F(ArenaRunTest, AStartedRunAsksForAVideoWhenNoneIsReady) {
    StartLevel();
    EXPECT_EQ(ads->requests, 1);
    // Starting a level counts the round both in the manager and in the save, so the first run
    // reads 1 in each.
    EXPECT_EQ(game->currentPlayedRound, 1);
    EXPECT_EQ(Saved().GetCurrentPlayedRound(), 1);
}

TEST_F(ArenaRunTest, EscapePausesAndResumesAndAfterDeathLeavesToTheMainMenu) {
    StartLevel();
    PressKey(Key::Escape);
    EXPECT_TRUE(game->isPaused);
    EXPECT_TRUE(game->wiring.pausePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(game->wiring.audioManager->musicState(), AudioManager::MusicState::Paused);
    const Vec3 frozenAt = player->transform().position();
    // Frames go on while the time scale is zero, so an unchanged position shows that the head's
    // motion follows the game clock.
    Frames(30);
    EXPECT_EQ(player->transform().position(), frozenAt) << "time stands still while paused";
    PressKey(Key::Escape);
    EXPECT_FALSE(game->isPaused);
    EXPECT_FALSE(game->wiring.pausePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(game->wiring.audioManager->musicState(), AudioManager::MusicState::Playing);

    Kill();
    // By now the results are up, and the same key that paused a living run leaves for the main
    // menu instead.
    Seconds(1.0f);
    PressKey(Key::Escape);
    EXPECT_FALSE(game->isPaused) << "a dead head cannot pause";
    EXPECT_TRUE(game->IsRestarting());
    Seconds(0.5f);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

TEST_F(ArenaRunTest, EscapeWithTheCataloguePageClosesItAndKeepsThePauseAsItWas) {
    StartLevel();
    // The page stops time by itself without setting isPaused. Closing it must bring back the state
    // it was opened in: a running game here, a paused one in the second half of the test.
    game->ShowCatalogue(CatalogueObjects::Cloud);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(game->wiring.audioManager->musicState(), AudioManager::MusicState::Muted);
    PressKey(Key::Escape);
    Frames(15);  // the page's close animation
    EXPECT_FALSE(game->wiring.cataloguePanel->gameObject().activeSelf());
    EXPECT_FALSE(game->isPaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    game->pauseGame();
    game->ShowCatalogue(CatalogueObjects::Tree);
    PressKey(Key::Escape);
    Frames(15);  // the close animation runs while the pause holds time still
    EXPECT_FALSE(game->wiring.cataloguePanel->gameObject().activeSelf());
    EXPECT_TRUE(game->isPaused);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The music goes back to Paused and not to Playing, since the pause under the page is still in
    // force.
    EXPECT_EQ(game->wiring.audioManager->musicState(), AudioManager::MusicState::Paused);
}

TEST_F(ArenaRunTest, LosingFocusPausesOnlyWhileAliveAndNoReviewPanelIsUp) {
    StartLevel();
    GameObject* review = world().CreateObject("Rate Review Panel");
    // The panel object is active when it is assigned, and that alone must hold off the pause when
    // focus is lost.
    game->wiring.rateReviewPanel = review;
    input.Focus(false);
    Frames(1);
    EXPECT_FALSE(game->isPaused) << "review panel up";
    input.Focus(true);
    review->SetActive(false);
    Frames(1);
    EXPECT_FALSE(game->isPaused) << "regaining focus does nothing";
    input.Focus(false);
    Frames(1);
    EXPECT_TRUE(game->isPaused);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    game->resumeGame();
    Kill();
    input.Focus(false);
    Frames(1);
    EXPECT_FALSE(game->isPaused) << "dead";
}

TEST_F(ArenaRunTest, LosingFocusInTheTutorialDoesNotPause) {
    // The tutorial is built as the ordinary level with its isTutorial flag set, so the flag
    // accounts for the difference in behaviour.
    World::RegisterScene("Tutorial", [](World& w) {
        LevelScene::Build(w);
        w.FindObjectOfType<GameManager>()->wiring.isTutorial = true;
    });
    ASSERT_TRUE(world().LoadSceneNow("Tutorial"));
    Frames(2);
    // The scene is loaded without StartLevel(), so the manager has to be looked up here by hand.
    game = world().FindObjectOfType<GameManager>();
    input.Focus(false);
    Frames(1);
    EXPECT_FALSE(game->isPaused);
    PressKey(Key::Escape);
    EXPECT_FALSE(game->isPaused) << "Escape does nothing in the tutorial";
}

TEST_F(ArenaRunTest, PausePanelSitsAtTheHeadAndMovesRightFarLeft) {
    struct Case {
        float playerX;
        float panelX;
    };
    StartLevel();
    // The panel takes the head's place unless the head is too far left. At -4 it moves to 3, at
    // -3.75 it stays at -3.75, which puts the border between these two values.
    for (const Case c : {Case{-4.0f, 3.0f}, Case{-3.75f, -3.75f}, Case{2.0f, 2.0f}}) {
        SCOPED_TRACE(c.playerX);
        player->transform().SetPosition({c.playerX, 6.0f, 0.0f});
        game->pauseGame();
        EXPECT_FLOAT_EQ(game->wiring.pausePanel->transform().position().x, c.panelX);
        EXPECT_FLOAT_EQ(game->wiring.pausePanel->transform().position().y, 6.0f);
        game->resumeGame();
    }
}

TEST_F(ArenaRunTest, PassingTheHighScoreShowsNewBestOnceAndStoresIt) {
    Saved().SaveHighscore(1000);
    StartLevel();
    Animator& sub = *game->wiring.playerScoreSubAnimator;
    // The trigger needs a score above the stored best: 1000 against 1000 does nothing, and 1050
    // sets it.
    game->AddScore(1000);
    EXPECT_FALSE(game->score.isHighscoreChanged) << "equal is not past";
    EXPECT_FALSE(sub.IsTriggerSet("new best"));
    game->AddScore(50);
    EXPECT_TRUE(game->score.isHighscoreChanged);
    EXPECT_TRUE(sub.IsTriggerSet("new best"));
    // This frame lets the animator use up the trigger. If it were set again by the next points,
    // the check after them would see it.
    Frames(1);
    EXPECT_EQ(sub.currentStateName(), "NewBest");
    game->AddScore(50);
    EXPECT_FALSE(sub.IsTriggerSet("new best"));
    EXPECT_EQ(game->wiring.playerScoreText->text(), "1100");
    Kill();
    Seconds(0.5f);
    EXPECT_EQ(Saved().GetHighscore(), 1100);
}

TEST_F(ArenaRunTest, ExperienceCarriesOverModulo10000) {
    prefs.SetInt(PrefsNames::REMAINED_XP, 9800);
    StartLevel();
    game->AddScore(700);
    Kill();
    Seconds(0.5f);
    // 9800 + 700 = 10500, and what is left over after a full 10000 is 500. The best score still
    // takes the run's own 700.
    EXPECT_EQ(prefs.GetInt(PrefsNames::REMAINED_XP), 500);
    EXPECT_EQ(game->score.remainedScore, 500);
    EXPECT_EQ(Saved().GetHighscore(), 700);
}

TEST_F(ArenaRunTest, LastLevelIsStoredOnlyWhenTheRunExceedsIt) {
    Saved().SaveLastLevel(3);
    StartLevel();
    EXPECT_EQ(game->wiring.levelManager->CurrentLevel(), 3) << "the run starts at the stored level";
    // XpCounter() is called directly, without a death. Level 2 lies below the stored 3 and leaves
    // it alone; level 5 exceeds it and replaces it.
    game->wiring.levelManager->SetCurrentLevel(2);
    game->XpCounter();
    EXPECT_EQ(Saved().GetLastLevel(), 3);
    game->wiring.levelManager->SetCurrentLevel(5);
    game->XpCounter();
    EXPECT_EQ(Saved().GetLastLevel(), 5);
}

TEST_F(ArenaRunTest, CollectedErasersAndCoinsAreCreditedWithTheResults) {
    StartLevel();
    // Both balances are read after the level has started, so the differences below come from this
    // run.
    const int erasers = Saved().GetCurrencyBalance(CurrencyName::Eraser);
    const int coins = Saved().GetCurrencyBalance(CurrencyName::KiroCoin);
    game->score.erasersCollected = 3;
    game->score.coinsCollected = 40;
    Kill();
    Kill();  // a second kill while dead must not end the run twice
    Seconds(0.5f);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::Eraser), erasers + 3);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), coins + 40);
    EXPECT_EQ(Events("Level Failed", "Level"), 1);
}

TEST_F(ArenaRunTest, TheRunsResultsAndTheirCoinsReachTheDiskInOneCommit) {
    StartLevel();
    game->score.playerScore = 5000;  // a new best, coins for the score and experience to carry
    // The score is written straight into the field, past AddScore(), so the flag that marks a new
    // best has to be set by hand as well.
    game->score.isHighscoreChanged = true;
    game->score.erasersCollected = 3;
    game->score.coinsCollected = 40;
    Kill();
    Frames(1);
    // The count is read after the death has been handled and before the half second to the results
    // is over, so the single further commit belongs to the results.
    const int commits = prefs.SyncCount();
    Seconds(0.6f);
    ASSERT_TRUE(ResultsShown());
    EXPECT_EQ(prefs.SyncCount(), commits + 1)
        << "best score, last level, run items, experience and score coins land together";
}

TEST_F(ArenaRunTest, BulletDeathLeavesAHoleAndShowsResultsAfterHalfASecond) {
    StartLevel();
    player->transform().SetPosition({4.0f, 6.0f, 0.0f});
    Kill();
    EXPECT_NE(world().Find("Paper Hole"), nullptr);
    // 29 frames fall one short of half a second; the 30th brings the results.
    Frames(29);
    EXPECT_FALSE(ResultsShown());
    Frames(1);
    EXPECT_TRUE(game->wiring.gameoverPanelLeft->gameObject().activeSelf()) << "right half uses left";
    EXPECT_TRUE(game->wiring.gameoverPanelLeft->initialized());
    // The trigger may still be waiting or may already have led into "Die", so either one is
    // accepted.
    EXPECT_EQ(player->animator->IsTriggerSet("die") || player->animator->IsName("Die"), true);
}

TEST_F(ArenaRunTest, EatenDeathHidesTheHeadAndShowsResultsAfterTwoAndAHalfSeconds) {
    StartLevel();
    player->transform().SetPosition({0.0f, 6.0f, 0.0f});
    player->Death(DeathType::EatenDeath);
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_EQ(world().Find("Paper Hole"), nullptr);
    // An eaten head waits 2.5 s where a shot one waits 0.5 s; 2.4 s and then another 0.1 s close
    // in on that moment.
    Seconds(2.4f);
    EXPECT_FALSE(ResultsShown());
    Seconds(0.1f);
    EXPECT_TRUE(game->wiring.gameoverPanelRight->gameObject().activeSelf()) << "x = 0 uses right";
    EXPECT_FALSE(game->wiring.gameoverPanelRight->paperHole->activeSelf()) << "an eaten head leaves no hole";
}

TEST_F(ArenaRunTest, RestartReloadsTheSceneUnpausedAfterHalfASecond) {
    StartLevel();
    game->pauseGame();
    game->Restart();
    // These checks come before the half second has passed, so Restart() itself lifts the pause and
    // does not leave it to the new scene.
    EXPECT_FALSE(game->isPaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Seconds(0.5f);
    Frames(2);
    // The reload destroys the old manager, so the new one is looked up and `game` is not used
    // again.
    GameManager* fresh = world().FindObjectOfType<GameManager>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->currentPlayedRound, 2) << "a new run was counted";
    EXPECT_FALSE(fresh->IsRestarting());
}

}  // namespace
}  // namespace skyrun::test
