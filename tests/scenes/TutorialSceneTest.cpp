// The "Tutorial" scene: its four steps, the freezes, the desktop's keys and mouse, the pause
// and the finish that starts the arena.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/DesktopInputMapper.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/TutorialManager.h"
#include "game/scenes/TutorialScene.h"

namespace skyrun::test {
namespace {

using Steps = TutorialManager::TutorialSteps;

class TutorialSceneTest : public LevelFixture {
protected:
    TutorialSceneTest() {
        // The app takes ownership of the backend; the raw pointer is kept only to count the sounds
        // started.
        auto recording = std::make_unique<RecordingAudioBackend>();
        heard = recording.get();
        app.audio().UseBackend(std::move(recording));
        TutorialScene::Register({.desktopControls = true});
        // An almost empty scene under the arena's name is enough, as the tests only look at which
        // scene is active after the finish.
        World::RegisterScene("Level", [](World& w) { w.CreateObject("arena stand-in"); });
    }

    void StartTutorial() {
        // A test that starts the tutorial several times may have left the last run frozen at a
        // step. A failed ASSERT in here leaves only this helper, not the calling test.
        Time::SetTimeScale(1.0f);
        ASSERT_TRUE(world().LoadSceneNow(TutorialScene::kName));
        Frames(1);
        tutorial = world().FindObjectOfType<TutorialManager>();
        ASSERT_NE(tutorial, nullptr);
        game = world().FindObjectOfType<GameManager>();
        EXPECT_EQ(tutorial->run.flow.Get(), game);
        ASSERT_NE(game, nullptr);
    }

    // A finger pressed for one frame and lifted at `at`.
    void Tap(Vec2 at, int finger = 0) {
        // The press and the lift each get a frame of their own, so the game sees the finger down
        // before it is gone.
        input.TouchDown(finger, at);
        Frames(1);
        input.TouchUp(finger, at);
        Frames(1);
    }

    // Waits for the next step to begin (it freezes the game unless the scene is leaving).
    void WaitForStep() { Seconds(TutorialManager::kStepDelay); }

    bool Frozen() const { return Time::timeScale() == 0.0f; }
    // A reference that is empty or whose object is gone counts as hidden. Only the object's own
    // switch is read, not those of its parents.
    static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    GameObject* Balloon() const { return &tutorial->point->transform().parent()->gameObject(); }

    // Plays the three touch steps with taps, leaving the balloon about to show.
    void PlayTouchSteps() {
        WaitForStep();
        Tap(kRight);
        WaitForStep();
        Tap(kLeft);
        WaitForStep();
        // Both halves go down in the same frame here;
        // HalvesTouchedInDifferentFramesCompleteTheUpStep covers the other way.
        input.TouchDown(0, kLeft);
        input.TouchDown(1, kRight);
        Frames(1);
        input.TouchUp(0, kLeft);
        input.TouchUp(1, kRight);
        Frames(1);
    }

    // Null until StartTutorial, which finds the manager anew each time because loading the scene
    // replaces its objects.
    TutorialManager* tutorial = nullptr;
    RecordingAudioBackend* heard = nullptr;
};

TEST_F(TutorialSceneTest, EachStepFreezesWithItsHandsAndHintsUntilItsTouch) {
    StartTutorial();
    EXPECT_EQ(tutorial->currentStep, Steps::NON);
    EXPECT_FALSE(Frozen());
    WaitForStep();
    EXPECT_EQ(tutorial->currentStep, Steps::MoveRight);
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(Shown(tutorial->rightHand) && Shown(tutorial->rightHand_text));
    EXPECT_FALSE(Shown(tutorial->leftHand));
    EXPECT_EQ(heard->CountStarts("tutorial_step"), 1);
    Tap(kRight);
    EXPECT_EQ(tutorial->currentStep, Steps::NON);
    EXPECT_EQ(heard->CountStarts("tutorial_done"), 1);
    EXPECT_FALSE(Frozen());
    // Either state is accepted, since the check only needs the title to be on its way out and not
    // how far its clip has played.
    EXPECT_TRUE(tutorial->titleAnimator->IsName("Hiding") || tutorial->titleAnimator->IsName("Hidden"));
    WaitForStep();
    EXPECT_EQ(tutorial->currentStep, Steps::MoveLeft);
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(Shown(tutorial->leftHand) && Shown(tutorial->leftHand_text));
    EXPECT_FALSE(Shown(tutorial->rightHand) || Shown(tutorial->rightHand_text));
    Tap(kLeft);
    WaitForStep();
    EXPECT_EQ(tutorial->currentStep, Steps::MoveUp);
    EXPECT_TRUE(Shown(tutorial->leftHand) && Shown(tutorial->rightHand) &&
                Shown(tutorial->moveUp_text));
    // The up step shows both hands again but with its own text, so the text of the left step must
    // be gone.
    EXPECT_FALSE(Shown(tutorial->leftHand_text));
}

TEST_F(TutorialSceneTest, TouchesOnTheWrongHalfKeepTheGameFrozen) {
    // The half's boundary belongs to the left: x = width / 2 is not a right-half touch.
    const float middle = 0.5f * static_cast<float>(Screen::width());
    const struct {
        Steps step;
        Vec2 wrong;
    } cases[] = {{Steps::MoveRight, kLeft}, {Steps::MoveRight, {middle, 400.0f}},
                 {Steps::MoveLeft, kRight}, {Steps::MoveLeft, {middle + 1.0f, 400.0f}}};
    // Each case loads the scene afresh, so a touch from one case cannot help complete the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        StartTutorial();
        WaitForStep();
        // The left step is only reached by completing the right one first.
        if (c.step == Steps::MoveLeft) {
            Tap(kRight);
            WaitForStep();
        }
        Tap(c.wrong);
        // Half a second of further frames catches a wrong touch that is accepted late.
        Frames(30);
        EXPECT_EQ(tutorial->currentStep, c.step);
        EXPECT_TRUE(Frozen());
    }
}

TEST_F(TutorialSceneTest, HalvesTouchedInDifferentFramesCompleteTheUpStep) {
    StartTutorial();
    WaitForStep();
    Tap(kRight);
    WaitForStep();
    Tap(kLeft);
    WaitForStep();
    ASSERT_EQ(tutorial->currentStep, Steps::MoveUp);
    // The right half is touched and lifted long before the left one, so the step has to remember
    // it. One half alone must neither complete the step nor thaw the game.
    Tap(kRight);
    Frames(20);
    EXPECT_EQ(tutorial->currentStep, Steps::MoveUp);
    EXPECT_TRUE(Frozen());
    Tap(kLeft);
    EXPECT_EQ(tutorial->currentStep, Steps::NON);
    EXPECT_FALSE(Frozen());
}

TEST_F(TutorialSceneTest, WhileTheSceneIsLeavingStepsShowWithoutFreezing) {
    StartTutorial();
    // Set before the first step begins, so the step meets a scene that is already leaving. The 20
    // frames further down show that the freeze is not merely delayed.
    game->isRestarting = true;
    WaitForStep();
    EXPECT_EQ(tutorial->currentStep, Steps::MoveRight);
    EXPECT_TRUE(Shown(tutorial->rightHand));
    EXPECT_FALSE(Frozen());
    Frames(20);
    EXPECT_FALSE(Frozen());
}

TEST_F(TutorialSceneTest, TheBalloonStepShowsTheBalloonThenCollectingItStartsTheArena) {
    StartTutorial();
    PlayTouchSteps();
    // The touch steps are done, but the balloon waits for one more step delay.
    EXPECT_FALSE(Balloon()->activeSelf());
    WaitForStep();
    EXPECT_TRUE(Balloon()->activeSelf());
    EXPECT_TRUE(Shown(tutorial->collectBaloon_text));
    EXPECT_FALSE(Shown(tutorial->leftHand) || Shown(tutorial->rightHand) ||
                 Shown(tutorial->moveUp_text));
    EXPECT_FALSE(Frozen());
    // The step itself begins only this long after the balloon shows, so a head can collect the
    // balloon before currentStep says CollectBaloon.
    Seconds(TutorialManager::kStopOnStarDelay);
    EXPECT_EQ(tutorial->currentStep, Steps::CollectBaloon);
    tutorial->FinishTutorial();
    EXPECT_FALSE(Shown(tutorial->collectBaloon_text) || Shown(tutorial->titleText));
    EXPECT_TRUE(Shown(tutorial->finishText));
    EXPECT_TRUE(tutorial->titleAnimator->gameObject().activeSelf());
    Seconds(0.7f);
    EXPECT_TRUE(tutorial->titleAnimator->IsName("Shown")) << "the banner is back with the closing text";
    EXPECT_TRUE(Shown(tutorial->perfect_text));
    Seconds(2.4f);
    // 3.1 s after the finish the cover is up while the tutorial is still the active scene. The
    // swap to the arena is checked another 3.1 s later, so it happens behind the cover.
    EXPECT_TRUE(tutorial->loadingImage->IsName("Cover"));
    EXPECT_EQ(world().activeSceneName(), TutorialScene::kName);
    Seconds(3.1f);
    EXPECT_EQ(world().activeSceneName(), "Level");
}

TEST_F(TutorialSceneTest, RestingOnTheBalloonsStarPopsItAndFinishes) {
    StartTutorial();
    PlayTouchSteps();
    WaitForStep();
    PlayerControllerBase* head = game->playerController.Get();
    ASSERT_NE(head, nullptr);
    // The contact is reported by hand, without flying the head to the star, so the test covers
    // what follows the touch and not the collision itself.
    head->OnTriggerEnter2D(*tutorial->point->contactArea);
    EXPECT_TRUE(tutorial->point->isOnStar());
    Seconds(2.5f);  // the star's eating time, then its burst
    EXPECT_TRUE(tutorial->finished);
    EXPECT_FALSE(Balloon()->activeSelf());
    EXPECT_TRUE(Shown(tutorial->finishText));
    EXPECT_GT(game->PlayerScore(), 0);
}

TEST_F(TutorialSceneTest, ABalloonCollectedBeforeItsStepStillFinishesOnce) {
    StartTutorial();
    PlayTouchSteps();
    WaitForStep();
    // Only part of the delay before the step has passed, and the ASSERT below confirms that the
    // balloon is being collected early.
    Seconds(0.5f);
    ASSERT_NE(tutorial->currentStep, Steps::CollectBaloon);
    tutorial->FinishTutorial();
    tutorial->FinishTutorial();
    // The step that was still pending must not begin after the finish and put its hint over the
    // closing text.
    Seconds(1.0f);
    EXPECT_NE(tutorial->currentStep, Steps::CollectBaloon);
    EXPECT_TRUE(Shown(tutorial->finishText));
    Seconds(5.1f);
    EXPECT_EQ(world().activeSceneName(), "Level");
}

// On a desktop the keys and the held mouse button are the touches.
class DesktopTutorialTest : public TutorialSceneTest {
protected:
    // The game now reads its input through the mapper, which wraps the same input the tests press
    // keys and buttons on.
    DesktopTutorialTest() { app.SetInputSource(&mapper); }
    void Press(Key key) {
        input.KeyDown(key);
        Frames(1);
        input.KeyUp(key);
        Frames(1);
    }
    DesktopInputMapper mapper{input};
};

TEST_F(DesktopTutorialTest, KeysCompleteTheSteps) {
    // Arrows, letters and a mix of both, so the keys of one set need not be used together. The
    // trace uses the up key because it differs in every row.
    const struct {
        Key right, left, up;
    } cases[] = {{Key::Right, Key::Left, Key::Up}, {Key::D, Key::A, Key::W},
                 {Key::Right, Key::A, Key::Space}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.up));
        StartTutorial();
        WaitForStep();
        // In the right step the left key is the wrong one and must leave the step waiting.
        Press(c.left);
        EXPECT_EQ(tutorial->currentStep, Steps::MoveRight);
        Press(c.right);
        EXPECT_EQ(tutorial->currentStep, Steps::NON);
        WaitForStep();
        Press(c.left);
        EXPECT_EQ(tutorial->currentStep, Steps::NON);
        WaitForStep();
        // A single key completes the up step, which takes both halves by touch.
        Press(c.up);
        EXPECT_EQ(tutorial->currentStep, Steps::NON);
        EXPECT_FALSE(Frozen());
    }
}

TEST_F(DesktopTutorialTest, AHeldMouseButtonOnAHalfIsATouchThere) {
    StartTutorial();
    WaitForStep();
    // The button goes down on the wrong half first and stays there for two frames, so being held
    // does not make it count for the right step.
    input.MouseDown(MouseButton::Left, kLeft);
    Frames(2);
    EXPECT_EQ(tutorial->currentStep, Steps::MoveRight);
    input.MouseUp(MouseButton::Left, kLeft);
    Frames(1);
    input.MouseDown(MouseButton::Left, kRight);
    Frames(1);
    input.MouseUp(MouseButton::Left, kRight);
    Frames(1);
    EXPECT_EQ(tutorial->currentStep, Steps::NON);
    WaitForStep();
    input.MouseDown(MouseButton::Left, kLeft);
    Frames(1);
    input.MouseUp(MouseButton::Left, kLeft);
    Frames(1);
    EXPECT_EQ(tutorial->currentStep, Steps::NON);
}

TEST_F(DesktopTutorialTest, EscapePausesAndStepInputWaitsForTheResume) {
    StartTutorial();
    WaitForStep();
    Press(Key::Escape);
    EXPECT_TRUE(game->isPaused);
    EXPECT_TRUE(game->wiring.pausePanel->activeSelf());
    // Neither a key nor a finger may complete the step while the game is paused.
    Press(Key::Right);
    Tap(kRight);
    EXPECT_EQ(tutorial->currentStep, Steps::MoveRight);
    Press(Key::Escape);
    EXPECT_FALSE(game->isPaused);
    // The resume gives back the step's freeze, not a running game.
    EXPECT_TRUE(Frozen());
    // Input given during the pause must not arrive late either, so the step is checked again after
    // ten frames.
    Frames(10);
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(tutorial->currentStep, Steps::MoveRight);
    Press(Key::Right);
    EXPECT_EQ(tutorial->currentStep, Steps::NON);
    EXPECT_FALSE(Frozen());
}

TEST_F(TutorialSceneTest, AFingerThatPressedResumeOnThePanelCountsForNoStep) {
    StartTutorial();
    WaitForStep();
    game->pauseGame();
    // The finger goes down during the pause and is still down at the resume, as when a button on
    // the panel is pressed. Its position on the right half would otherwise complete this step.
    input.TouchDown(0, kRight);
    Frames(1);
    game->resumeGame();
    Frames(1);
    input.TouchUp(0, kRight);
    Frames(1);
    EXPECT_EQ(tutorial->currentStep, Steps::MoveRight);
    EXPECT_TRUE(Frozen());
    // A new touch by another finger completes the step, so only the finger held over from the
    // pause is ignored.
    Tap(kRight, 1);
    EXPECT_EQ(tutorial->currentStep, Steps::NON);
}

}  // namespace
}  // namespace skyrun::test
