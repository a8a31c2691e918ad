#pragma once
// The guided first run: it freezes the game on each step with a hand and a hint until the
// player makes the asked touch (right half, left half, both halves), then shows the balloon
// and, once it is collected, the praise and the arena. Keys and the held mouse button reach it
// as touches through the desktop input mapping; while the pause panel is up it ignores input.
#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "game/arena/RunContext.h"
#include "game/arena/StarManager.h"
#include "game/arena/StarOwner.h"

namespace skyrun {

class GameObject;
struct Touch;

class TutorialManager : public StarOwner {
public:
    enum class TutorialSteps { NON = 0, MoveRight = 1, MoveLeft = 2, MoveUp = 3, CollectBaloon = 4 };

    // Game time between a completed step and the next one.
    static constexpr float kStepDelay = 1.5f;
    // From the balloon's appearance to its step.
    static constexpr float kStopOnStarDelay = 1.0f;
    static constexpr float kPerfectTextDelay = 0.65f;
    static constexpr float kStartGameDelay = 3.0f;
    static constexpr float kLoadLevelDelay = 3.0f;
    static constexpr const char* kLevelScene = "Level";

    TutorialSteps currentStep = TutorialSteps::NON;
    // The run it guides: its flow (pause, leaving), its sound; handed by the scene.
    RunContext run;
    Ref<GameObject> rightHand;
    Ref<GameObject> rightHand_text;
    Ref<GameObject> leftHand;
    Ref<GameObject> leftHand_text;
    Ref<GameObject> moveUp_text;
    Ref<GameObject> collectBaloon_text;
    Ref<GameObject> perfect_text;
    // The tutorial's star; its parent object is the balloon.
    Ref<StarManager> point;
    Ref<Animator> titleAnimator;
    Ref<GameObject> titleText;
    Ref<GameObject> finishText;
    Ref<Animator> loadingImage;
    bool isRightPressed = false;
    bool isLeftPressed = false;
    // The balloon was collected; the arena loads a few seconds later.
    bool finished = false;
    // Effects played when a step shows, when it is done and when the balloon is collected.
    std::string stepSound;
    std::string doneSound;
    std::string finishSound;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The tutorial's star was collected.
    void FinishTutorial();
    // The balloon's star: eaten in a second, paying the first level's star points.
    float StarEatTime() const override { return 1.0f; }
    int StarPoints() const override;
    void StarEaten() override { FinishTutorial(); }

private:
    Routine StepAfter(TutorialSteps step);
    Routine StopOnStar();
    Routine ShowPerfectText();
    Routine StartGame();
    void Begin(TutorialSteps step);
    void ShowBalloon();
    void Complete(TutorialSteps next);
    void ReadTouches();
    void ReadHalves();
    const Touch* FirstCountedTouch() const;
    bool Counts(const Touch& touch) const;
    void NotePauseFingers();
    void ForgetPauseFingers();
    void HandleEscape();
    void PlaySound(const std::string& clip) const;
    bool Paused() const;

    RoutineHandle pendingStep_;
    // The step on show froze the game; a resume from the pause panel must not lift that.
    bool frozen_ = false;
    // Fingers down while paused (the tap on the panel's buttons) count for no step.
    std::set<int> pauseFingers_;
};

}  // namespace skyrun
