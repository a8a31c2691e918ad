/*
 * Runs the tutorial as a chain of delayed steps: Start or Complete launches StepAfter, which waits
 * and then calls Begin to freeze the clock or ShowBalloon to leave it running. Update turns
 * touches into step completions, and LateUpdate puts the freeze back after a resume. Between steps
 * currentStep is NON, so touches then complete nothing. pendingStep_ holds the one routine that
 * may still advance the chain, and FinishTutorial stops it once the star is eaten.
 */
#include "game/arena/TutorialManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/RunFlow.h"
#include "game/arena/GameAudio.h"
#include "game/arena/RunScore.h"

namespace skyrun {

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The comparison is strict, so a touch on the exact middle counts as left: at width 800, x 400 is
// left and 401 is right.
bool OnRightHalf(const Touch& touch) {
    return touch.position.x > 0.5f * static_cast<float>(Screen::width());
}

}  // namespace

void TutorialManager::Start() {
    currentStep = TutorialSteps::NON;
    pendingStep_ = StartRoutine(StepAfter(TutorialSteps::MoveRight));
}

Routine TutorialManager::StepAfter(TutorialSteps step) {
    co_await Seconds{kStepDelay};
    // Cleared before going on, because ShowBalloon stores its own routine in the same handle and a
    // later reset would lose it.
    pendingStep_ = {};
    if (step == TutorialSteps::CollectBaloon)
        ShowBalloon();
    else
        Begin(step);
}

void TutorialManager::Begin(TutorialSteps step) {
    currentStep = step;
    const bool right = step == TutorialSteps::MoveRight || step == TutorialSteps::MoveUp;
    const bool left = step == TutorialSteps::MoveLeft || step == TutorialSteps::MoveUp;
    SetShown(rightHand, right);
    SetShown(rightHand_text, step == TutorialSteps::MoveRight);
    SetShown(leftHand, left);
    SetShown(leftHand_text, step == TutorialSteps::MoveLeft);
    SetShown(moveUp_text, step == TutorialSteps::MoveUp);
    PlaySound(stepSound);
    // A scene on its way out shows the hint but must not stop the clock its load waits on.
    if (run.flow && run.flow->IsRestarting()) return;
    // Set along with the stopped clock, so LateUpdate can tell this freeze from the pause panel's;
    // Complete undoes both.
    frozen_ = true;
    Time::SetTimeScale(0.0f);
}

void TutorialManager::ShowBalloon() {
    SetShown(rightHand, false);
    SetShown(leftHand, false);
    SetShown(moveUp_text, false);
    if (point && point->transform().parent())
        point->transform().parent()->gameObject().SetActive(true);
    SetShown(collectBaloon_text, true);
    PlaySound(stepSound);
    pendingStep_ = StartRoutine(StopOnStar());
}

Routine TutorialManager::StopOnStar() {
    co_await Seconds{kStopOnStarDelay};
    pendingStep_ = {};
    // No touch completes this step: ReadTouches passes over it, and StarEaten ends the tutorial
    // instead.
    if (!finished) currentStep = TutorialSteps::CollectBaloon;
}

void TutorialManager::Update() {
    HandleEscape();
    if (Paused()) {
        NotePauseFingers();
        return;
    }
    if (Input::touchCount() > 0) ReadTouches();
    // Runs after ReadTouches, so a finger left from the pause that lifts this frame is still
    // ignored on its Ended event; only then may its id count again.
    ForgetPauseFingers();
}

void TutorialManager::LateUpdate() {
    // The pause panel's resume sets the clock running; a step still waiting keeps it stopped,
    // unless the scene is being left, whose load waits on that clock.
    if (!frozen_ || Paused() || Time::timeScale() == 0.0f) return;
    if (run.flow && run.flow->IsRestarting()) return;
    Time::SetTimeScale(0.0f);
}

void TutorialManager::HandleEscape() {
    // Ignored once finished, so Escape cannot pause while the level load is counting down.
    if (!Input::GetKeyDown(Key::Escape) || !run.flow || finished) return;
    if (run.flow->IsPaused())
        run.flow->resumeGame();
    else
        run.flow->pauseGame();
}

bool TutorialManager::Paused() const {
    return run.flow && run.flow->IsPaused();
}

bool TutorialManager::Counts(const Touch& touch) const {
    return !pauseFingers_.contains(touch.fingerId);
}

const Touch* TutorialManager::FirstCountedTouch() const {
    for (const Touch& touch : Input::touches())
        if (Counts(touch)) return &touch;
    return nullptr;
}

void TutorialManager::NotePauseFingers() {
    for (const Touch& touch : Input::touches()) {
        // A finger still down at resume stays in the set, so holding on from the panel completes
        // no step.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            pauseFingers_.erase(touch.fingerId);
        else
            pauseFingers_.insert(touch.fingerId);
    }
}

void TutorialManager::ForgetPauseFingers() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            pauseFingers_.erase(touch.fingerId);
    }
}

void TutorialManager::ReadTouches() {
    const Touch* first = FirstCountedTouch();
    switch (currentStep) {
        case TutorialSteps::MoveRight:
            if (first && OnRightHalf(*first)) {
                Complete(TutorialSteps::MoveLeft);
                if (titleAnimator) titleAnimator->SetTrigger("hide");
            }
            break;
        case TutorialSteps::MoveLeft:
            if (first && !OnRightHalf(*first)) Complete(TutorialSteps::MoveUp);
            break;
        case TutorialSteps::MoveUp:
            ReadHalves();
            break;
        default:
            break;
    }
}

// Looks at every counted touch, not just the first. It runs only during MoveUp, so touches from
// the two earlier steps leave the flags unset: at width 800, x 600 now and x 200 some frames later
// complete it.
void TutorialManager::ReadHalves() {
    for (const Touch& touch : Input::touches()) {
        if (!Counts(touch)) continue;
        if (OnRightHalf(touch))
            isRightPressed = true;
        else
            isLeftPressed = true;
    }
    // The flags stay set, so the two halves may be touched in different frames.
    if (isRightPressed && isLeftPressed) Complete(TutorialSteps::CollectBaloon);
}

void TutorialManager::Complete(TutorialSteps next) {
    currentStep = TutorialSteps::NON;
    // Cleared so that LateUpdate does not stop the clock again; the delay in StepAfter counts game
    // time and needs it running.
    frozen_ = false;
    Time::SetTimeScale(1.0f);
    PlaySound(doneSound);
    pendingStep_ = StartRoutine(StepAfter(next));
}

void TutorialManager::FinishTutorial() {
    if (finished) return;
    finished = true;
    // Collected before its step was set: the pending step has nothing left to do.
    StopRoutine(pendingStep_);
    pendingStep_ = {};
    // The star has burst: the balloon around it pops with it.
    if (point && point->transform().parent())
        point->transform().parent()->gameObject().SetActive(false);
    SetShown(collectBaloon_text, false);
    SetShown(titleText, false);
    SetShown(finishText, true);
    if (titleAnimator) {
        // Off and on again: the banner hidden since the first step pops in anew.
        GameObject& title = titleAnimator->gameObject();
        title.SetActive(false);
        title.SetActive(true);
    }
    PlaySound(finishSound);
    StartRoutine(ShowPerfectText());
    // Both routines count from here: the praise shows at 0.65 seconds, the loading image at 3, and
    // the scene is requested at 6.
    StartRoutine(StartGame());
}

Routine TutorialManager::ShowPerfectText() {
    co_await Seconds{kPerfectTextDelay};
    SetShown(perfect_text, true);
}

Routine TutorialManager::StartGame() {
    co_await Seconds{kStartGameDelay};
    if (loadingImage) {
        loadingImage->gameObject().SetActive(true);
        loadingImage->SetTrigger("show");
    }
    co_await Seconds{kLoadLevelDelay};
    gameObject().world().RequestSceneLoad(kLevelScene);
}

int TutorialManager::StarPoints() const {
    return RunScore::STAR_POINT;
}

// An empty clip name or a run without audio plays nothing, so each sound is optional.
void TutorialManager::PlaySound(const std::string& clip) const {
    if (!clip.empty() && run.audio) run.audio->PlaySound(clip);
}

}  // namespace skyrun
