/*
 * Passes three named animation events on to the soldier's AI script, so its walk speed switches
 * between kStrideSpeed and zero in step with the animation. Without an AIScript the events do
 * nothing.
 */
#include "game/enemies/WalkSpeedController.h"

#include "game/enemies/BigSoldierAI.h"

namespace skyrun {

WalkSpeedController::WalkSpeedController() {
    RegisterEvent("SetMove", [this](const AnimationEventArg&) { SetMove(); });
    RegisterEvent("SetStop", [this](const AnimationEventArg&) { SetStop(); });
    RegisterEvent("Shoot", [this](const AnimationEventArg&) { Shoot(); });
}

void WalkSpeedController::SetMove() {
    if (AIScript) AIScript->setWalkSpeed(kStrideSpeed);
}

void WalkSpeedController::SetStop() {
    if (AIScript) AIScript->setWalkSpeed(0.0f);
}

void WalkSpeedController::Shoot() {
    if (AIScript) AIScript->AnimShoot();
}

}  // namespace skyrun
