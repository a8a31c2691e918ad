/*
 * Moves positions and rotations toward a target by a fraction of the remaining gap.
 */
#include "game/common/Blends.h"

namespace skyrun {

float SmoothFactor(float rate, float frameTime) {
    // Rate 10 with a 0.25 s frame gives 2.5, held to 1, so the step lands on the target instead of
    // passing it.
    return Clamp01(rate * frameTime);
}

Vec3 SmoothFollow(Vec3 current, Vec3 target, float rate, float frameTime) {
    return Lerp(current, target, SmoothFactor(rate, frameTime));
}

Quat SmoothFollow(Quat current, Quat target, float rate, float frameTime) {
    return Slerp(current, target, SmoothFactor(rate, frameTime));
}

}  // namespace skyrun
