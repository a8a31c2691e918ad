/*
 * Binds two named animation events to handlers: one triggers the machine's lever animation, the
 * other calls Spin, which does nothing unless the handle is ready.
 */
#include "game/rewards/SpinnerAnimationEvents.h"

#include "engine/anim/Animator.h"
#include "game/rewards/SpinnerScript.h"

namespace skyrun {

void SpinnerAnimationEvents::Awake() {
    RegisterEvent("PlayHandlePullAnimation",
                  [this](const AnimationEventArg&) { PlayHandlePullAnimation(); });
    RegisterEvent("StartMachine", [this](const AnimationEventArg&) { StartMachine(); });
}

void SpinnerAnimationEvents::PlayHandlePullAnimation() {
    if (machineAnimator) machineAnimator->SetTrigger("pull handle");
}

void SpinnerAnimationEvents::StartMachine() {
    if (spinnerScript) spinnerScript->Spin();
}

}  // namespace skyrun
