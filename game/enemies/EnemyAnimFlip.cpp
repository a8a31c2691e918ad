/*
 * Turns a drawing round by mirroring its own transform, or a linked one, when an animation event
 * or a caller asks.
 */
#include "game/enemies/EnemyAnimFlip.h"

namespace skyrun {

namespace {
void Mirror(Transform& t) {
    Vec3 scale = t.localScale();
    // Each call toggles: 1 becomes -1, then 1 again.
    scale.x = -scale.x;
    t.SetLocalScale(scale);
}
}  // namespace

EnemyAnimFlip::EnemyAnimFlip() {
    RegisterEvent("Flip", [this](const AnimationEventArg&) { Flip(); });
    RegisterEvent("FlipOther", [this](const AnimationEventArg&) { FlipOther(); });
}

void EnemyAnimFlip::Flip() {
    Mirror(transform());
}

void EnemyAnimFlip::FlipOther() {
    if (otherTransform) Mirror(otherTransform->transform());
}

}  // namespace skyrun
