// The main menu as a player uses it: taps on the diorama's objects lead to their screens,
// drags move the camera instead, panels stack and close in the Escape key's order, and the
// high score and spinner countdown read right.
#include "game/scenes/MainMenuScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/arena/FollowerController.h"
#include "game/characters/CharacterItemManagerBase.h"
#include "game/common/TimeStamp.h"
#include "game/economy/SavedDataFixture.h"
#include "game/menu/MainMenuCameraController.h"
#include "game/menu/MainMenuManager.h"
#include "game/save/DataStorage.h"
#include "game/sound/MusicManager.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

// Drives the real menu with simulated touches, keys and wheel, and checks where it leads by the
// active scene's name. The screens it leads to are registered as scenes with a single object, so
// none of their own code runs. Tests normally write saved data first and then call Open, which
// loads the menu, lets the camera settle and refreshes the menu pointer. Quitting goes through a
// static hook that counts calls in place of ending the process. A few plain tests at the end of
// their groups check the countdown and camera arithmetic without a scene.
class MainMenuSceneTest : public test::AppFixture, public test::SavedDataScope {
protected:
    MainMenuSceneTest() {
        Screen::SetSize(1280, 720);
        // The time scale is global, and a value left at 0 would freeze the menu's timed steps.
        Time::SetTimeScale(1.0f);
        MainMenuScene::Register();
        // The names must match those the menu asks for: a load of an unregistered scene is refused
        // with a warning.
        for (const char* scene :
             {"Level", "Tutorial", "Spinner", "Item Selection", "Credits", "Catalogue_world"})
            World::RegisterScene(scene, [](World& w) { w.CreateObject("screen stand-in"); });
        MainMenuManager::quitApplication = [this] { ++quits; };
    }
    // The hook is static and its lambda holds this fixture's address, so it must not outlive the
    // fixture.
    ~MainMenuSceneTest() override { MainMenuManager::quitApplication = nullptr; }

    void Open() {
        world().LoadSceneNow(MainMenuScene::kName);
        // 90 frames are 1.5 seconds at the 60 frames per second that Seconds assumes. Taps sent
        // earlier would be aimed through a moving camera.
        Frames(90);  // the swoop settles
        menu = world().FindObjectOfType<MainMenuManager>();
    }
    // Adding 0.5 rounds to the nearest frame, so a float product just under a whole number loses
    // none: 0.6 seconds gives 36 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    Vec2 ScreenOf(const char* object) {
        const Vec3 at =
            Camera::main()->WorldToScreenPoint(world().Find(object)->transform().position());
        return {at.x, at.y};
    }
    // Press on `object`, move `drag` pixels to the right, release there.
    void Tap(const char* object, float drag = 0.0f) {
        // The start point is taken once, before the press, so a camera moved by the drag cannot
        // shift the release point.
        const Vec2 at = ScreenOf(object);
        input.TouchDown(0, at);
        Frames(1);
        // The move gets a frame of its own so that the drag is seen before the finger lifts.
        if (drag > 0.0f) {
            input.TouchMove(0, at + Vec2{drag, 0.0f});
            Frames(1);
        }
        input.TouchUp(0, at + Vec2{drag, 0.0f});
        Frames(1);
    }
    void Escape() {
        input.KeyPress(Key::Escape);
        Frames(1);
    }
    // Unlike the Open above, this one loads nothing: it tells whether a panel is set and active,
    // and an empty Ref counts as closed.
    bool Open(const Ref<GameObject>& panel) const { return panel && panel->activeSelf(); }

    MainMenuManager* menu = nullptr;
    int quits = 0;
};

TEST_F(MainMenuSceneTest, GoStartsTheTutorialUntilARoundWasPlayed) {
    // No round played leads to the tutorial; 2 stands for a player who has been through it.
    for (const auto& [round, scene] : {std::pair{0, "Tutorial"}, std::pair{2, "Level"}}) {
        Saved().SetCurrentPlayedRound(round);
        Open();
        Tap("Go Button");
        EXPECT_TRUE(menu->loadingImage->gameObject().activeInHierarchy()) << "the cover first";
        Seconds(0.6f);
        EXPECT_EQ(world().activeSceneName(), scene);
    }
}

TEST_F(MainMenuSceneTest, EveryButtonLeadsToItsScreen) {
    const std::vector<std::pair<const char*, const char*>> buttons{
        {"Spinner Button", "Spinner"},
        {"Character Button", "Item Selection"},
        {"Catalogue Button", "Catalogue_world"},
        {"Credits Button", "Credits"}};
    for (const auto& [button, scene] : buttons) {
        // Each button needs a fresh menu, as the tap before it has left for another scene.
        Open();
        Tap(button);
        Seconds(0.6f);
        EXPECT_EQ(world().activeSceneName(), scene) << button;
    }
}

TEST_F(MainMenuSceneTest, TheSelectedCharacterStandsOnThePodiumWithoutItsFollower) {
    const struct {
        CharacterNames selected;
        CharacterNames shown;
    } cases[] = {{CharacterNames::Cowboy, CharacterNames::Cowboy},
                 {CharacterNames::Viking, CharacterNames::Robot}};  // not owned: damaged data
    // Cowboy is bought and so shown as selected. Viking is selected without being owned, and the
    // podium must fall back to Robot.
    Saved().PurchasedCharacter(CharacterNames::Cowboy);
    // The follower is both owned and selected, so its absence on the podium is the preview's doing
    // and not a lack of data.
    Saved().PurchaseFollower(FollowerNames::Ghost);
    Saved().SaveSelectedFollower(FollowerNames::Ghost);
    for (const auto& c : cases) {
        Saved().SaveSelectedCharacter(c.selected);
        Open();
        const Transform& podium = menu->characterPreviewSlot->transform();
        CharacterItemManagerBase* model = nullptr;
        // The slot may have other children, so the model is recognised by its component.
        for (Transform* child : podium.children())
            if (auto* items = child->gameObject().GetComponent<CharacterItemManagerBase>())
                model = items;
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->myName, c.shown);
        EXPECT_EQ(model->transform().position(), podium.position());
        EXPECT_EQ(world().FindObjectOfType<FollowerController>(), nullptr);
    }
}

TEST_F(MainMenuSceneTest, ADragOfMoreThanTenPixelsIsNoTap) {
    // The limit itself still counts as a tap: 10 pixels opens the settings, 11 does not.
    for (const auto& [drag, opens] : {std::pair{10.0f, true}, std::pair{11.0f, false}}) {
        Open();
        Tap("Setting Button", drag);
        EXPECT_EQ(Open(menu->settingPanel), opens) << drag << " pixels";
    }
}

TEST_F(MainMenuSceneTest, OnceALoadIsUnderWayTapsAndEscapeDoNothing) {
    Open();
    Tap("Spinner Button");
    // The first load has begun but the menu is still the active scene. Neither this tap nor Escape
    // may replace the Spinner as the target or open a panel over the cover.
    Tap("Credits Button");
    Escape();
    EXPECT_FALSE(Open(menu->quitMessage));
    Seconds(0.6f);
    EXPECT_EQ(world().activeSceneName(), "Spinner");
}

TEST_F(MainMenuSceneTest, AScreenMissingFromTheBuildKeepsTheMenuUsable) {
    Open();
    // Must exist before LoadScene is called, since it has to catch the warning logged there.
    LogCapture log;
    menu->LoadScene("No Such Screen");
    EXPECT_EQ(log.CountWarnings("No Such Screen"), 1);
    EXPECT_FALSE(menu->loadingImage->gameObject().activeInHierarchy());
    EXPECT_EQ(app.audio().Mixer(MusicManager::kMixer)->targetSnapshot(), "Normal Snapshot")
        << "the music keeps its mood";
    // A tap that still works shows that the refused load did not leave the menu locked as a load
    // under way does.
    Tap("Setting Button");
    EXPECT_TRUE(Open(menu->settingPanel));
}

TEST_F(MainMenuSceneTest, EscapeClosesSettingsThenAsksToQuitThenCloses) {
    Open();
    Tap("Setting Button");
    ASSERT_TRUE(Open(menu->settingPanel));
    Tap("Spinner Button");
    EXPECT_EQ(world().activeSceneName(), MainMenuScene::kName) << "taps wait while a panel is open";
    Escape();
    Seconds(0.3f);
    EXPECT_FALSE(Open(menu->settingPanel)) << "its close animation ends by hiding it";
    Escape();
    EXPECT_TRUE(Open(menu->quitMessage));
    // The quit question is gone within the single frame that Escape runs, whereas the settings
    // needed time for their animation.
    Escape();
    EXPECT_FALSE(Open(menu->quitMessage));
    EXPECT_FALSE(menu->AnyPanelOpen());
    // Opens the question once more and then confirms it. A count of exactly 1 also shows that
    // closing the question earlier did not quit.
    Escape();
    menu->QuitGame();
    EXPECT_EQ(quits, 1);
}

TEST_F(MainMenuSceneTest, HighScoreShowsFiveDigitsAtLeast) {
    // Five digits is a minimum width, filled with zeros on the left; a longer score is not cut.
    EXPECT_EQ(MainMenuManager::FormatHighscore(42), "00042");
    EXPECT_EQ(MainMenuManager::FormatHighscore(0), "00000");
    EXPECT_EQ(MainMenuManager::FormatHighscore(123456), "123456");
    Saved().SaveHighscore(123456);
    Open();
    EXPECT_EQ(menu->highscoreText->text(), "123456");
}

// Measured from the system clock. A negative argument gives a time in the future, which is how a
// clock set back is imitated.
TimeStamp SecondsAgo(int seconds) {
    return TimeStamp::FromInstant(std::chrono::system_clock::now() - std::chrono::seconds(seconds));
}

TEST_F(MainMenuSceneTest, SpinnerCountdownRunsOutIntoTheReadyLabel) {
    // 2:59:30 of the three-hour wait has passed, which leaves 30 seconds.
    Saved().SaveLastSpinTime(SecondsAgo(2 * 3600 + 59 * 60 + 30));
    Open();
    EXPECT_EQ(menu->spinnerTimeText->text(), "0:00:30");
    EXPECT_TRUE(menu->spinnerTimeText->gameObject().activeSelf());
    // The menu is not reloaded here: the running countdown has to pick up the new time within a
    // second and swap the two labels.
    Saved().SaveLastSpinTime(SecondsAgo(3 * 3600));
    Seconds(1.0f);
    EXPECT_FALSE(menu->spinnerTimeText->gameObject().activeSelf());
    EXPECT_TRUE(menu->spinnerReadyText->gameObject().activeSelf());
}

TEST_F(MainMenuSceneTest, SpinnerCountdownAfterTheWaitOrWithTheClockSetBack) {
    Saved().SaveLastSpinTime(SecondsAgo(4 * 3600));
    Open();
    EXPECT_TRUE(menu->spinnerReadyText->gameObject().activeSelf()) << "ready at once";

    // The last spin now lies an hour ahead, so elapsed time is negative. The label must still
    // change as game seconds pass, without trusting the clock difference.
    Saved().SaveLastSpinTime(SecondsAgo(-3600));
    Open();
    EXPECT_TRUE(menu->spinnerTimeText->gameObject().activeSelf()) << "not ready";
    const std::string before = menu->spinnerTimeText->text();
    Seconds(2.0f);
    EXPECT_NE(menu->spinnerTimeText->text(), before) << "it keeps counting down";
}

TEST(MainMenuCountdown, FormatsHoursMinutesSeconds) {
    EXPECT_EQ(MainMenuManager::FormatCountdown(10799), "2:59:59");
    EXPECT_EQ(MainMenuManager::FormatCountdown(30), "0:00:30");
    // A started second still counts in full: 10800 - 10770.9 leaves 29.1, given as 30.
    EXPECT_EQ(MainMenuManager::SecondsRemained(10800, 10770.9, 0), 30);
    // When elapsed time is negative the last argument, the previous count, takes over and drops by
    // one, from 100 to 99.
    EXPECT_EQ(MainMenuManager::SecondsRemained(10800, -5.0, 100), 99);
    // 1e12 seconds does not fit a 32-bit integer; the result must still come out negative, meaning
    // the wait is over, and not wrap round to a positive wait.
    EXPECT_LT(MainMenuManager::SecondsRemained(10800, 1e12, 0), 0);
}

TEST_F(MainMenuSceneTest, TheRigStaysInsideTheDiorama) {
    Open();
    auto* rig = world().FindObjectOfType<MainMenuCameraController>();
    input.TouchDown(0, {640, 360});
    Frames(1);
    // Forty steps of 60 pixels carry the finger from x 640 to 3040, far more than the rig can
    // travel. Dragging right moves the rig left, so it ends at the lower x limit.
    for (int step = 1; step <= 40; ++step) {
        input.TouchMove(0, {640.0f + step * 60.0f, 360.0f});
        Frames(1);
    }
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(rig->boundedPos.x, MainMenuCameraController::kMin.x) << "dragged far left";
    input.TouchUp(0, {3040, 360});
    // Both wheel turns go far past the range: forward must stop near z 0.5 and back near -3. The
    // tolerance is for the transform, while boundedPos must keep within its limits exactly.
    for (const float notches : {50.0f, -100.0f}) {
        input.MouseWheel(notches);
        Seconds(2.0f);
        EXPECT_GE(rig->boundedPos.z, MainMenuCameraController::kMin.z);
        EXPECT_LE(rig->boundedPos.z, MainMenuCameraController::kMax.z);
        EXPECT_NEAR(rig->transform().position().z, notches > 0 ? 0.5f : -3.0f, 0.05f);
    }
}

TEST(MainMenuCameraRig, DragSpeedSurvivesATouchWithNoTimeSinceItsLastChange) {
    const Vec3 from{100, 0, 0};
    const Vec3 to{80, 0, 0};
    EXPECT_EQ(MainMenuCameraController::DragDelta(from, to, 1.0f / 60, 1.0f / 60), Vec3(20, 0, 0));
    // A zero as the last time must not lead to a division by zero; the plain difference 100 - 80 =
    // 20 comes back, as with equal times.
    EXPECT_EQ(MainMenuCameraController::DragDelta(from, to, 1.0f / 60, 0.0f), Vec3(20, 0, 0));
    // A NaN position yields no movement at all, as it would otherwise stay in the rig's position
    // for good.
    EXPECT_EQ(MainMenuCameraController::DragDelta(from, Vec3{std::nanf(""), 0, 0}, 0.1f, 0.1f),
              Vec3(0, 0, 0));
    // One NaN part resets the whole target to the origin, the valid parts included. Without it
    // each axis is clamped by itself: -99 to -4.5, 99 to 6.5 and 9 to 0.5.
    EXPECT_EQ(MainMenuCameraController::ClampTarget({-99, 99, std::nanf("")}), Vec3(0, 0, 0));
    EXPECT_EQ(MainMenuCameraController::ClampTarget({-99, 99, 9}), Vec3(-4.5f, 6.5f, 0.5f));
}

}  // namespace
}  // namespace skyrun
