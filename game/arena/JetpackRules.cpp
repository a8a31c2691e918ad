/*
 * Stateless touch arithmetic: one function picks the half, the other turns held halves into a
 * velocity.
 */
#include "game/arena/JetpackRules.h"

namespace skyrun {

bool JetpackRules::IsRightHalf(float x, int screenWidth) {
    // With a width of 5 the half is 2, so 2.5 is right.
    return x > static_cast<float>(screenWidth / 2);
}

Vec2 JetpackRules::Thrust(bool rightHeld, bool leftHeld, float speed, float rise) {
    if (!rightHeld && !leftHeld) return {0.0f, 0.0f};
    float horizontal = 0.0f;
    if (rightHeld && !leftHeld) horizontal = speed;
    if (leftHeld && !rightHeld) horizontal = -speed;
    return {horizontal, rise};
}

}  // namespace skyrun
