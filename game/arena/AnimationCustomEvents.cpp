#include "game/arena/AnimationCustomEvents.h"

namespace skyrun {

void AnimationCustomEvents::Awake() {
    RegisterEvent("HitEye", [this](const AnimationEventArg&) { HitEye(); });
    RegisterEvent("DieEye", [this](const AnimationEventArg&) { DieEye(); });
}

void AnimationCustomEvents::HitEye() {
    if (eyesAnimator) eyesAnimator->SetTrigger("hit");
}

void AnimationCustomEvents::DieEye() {
    if (eyesAnimator) eyesAnimator->SetTrigger("die");
}

}  // namespace skyrun
