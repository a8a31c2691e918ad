/*
 * Reads the live tutorial's state for the autopilot and changes nothing in it. Both answers are
 * false once the tutorial has finished or when the scene has none.
 */
#include "game/autoplay/TutorialCoach.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/RunFlow.h"
#include "game/arena/TutorialManager.h"

namespace skyrun {

namespace {

TutorialManager* Tutorial() {
    TutorialManager* tutorial = World::Current().FindObjectOfType<TutorialManager>();
    return tutorial && !tutorial->finished ? tutorial : nullptr;
}

}  // namespace

bool TutorialCoach::AskedHalves(bool& left, bool& right) {
    const TutorialManager* tutorial = Tutorial();
    // A step waits while time stands still, so a running clock means no hold is asked.
    if (!tutorial || Time::timeScale() > 0.0f) return false;
    // Behind the pause panel the step waits for the resume, not for a touch.
    if (tutorial->run.flow && tutorial->run.flow->IsPaused()) return false;
    using Step = TutorialManager::TutorialSteps;
    const Step step = tutorial->currentStep;
    // MoveUp sets both halves; a step outside these three clears both, and the answer is false.
    left = step == Step::MoveLeft || step == Step::MoveUp;
    right = step == Step::MoveRight || step == Step::MoveUp;
    return left || right;
}

bool TutorialCoach::Balloon(Vec2& at) {
    const TutorialManager* tutorial = Tutorial();
    if (!tutorial || !tutorial->point || !tutorial->point->gameObject().activeInHierarchy())
        return false;
    at = Vec2(tutorial->point->transform().position());
    return true;
}

}  // namespace skyrun
