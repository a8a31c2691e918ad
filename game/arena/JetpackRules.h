#pragma once
// The jetpack's touch rules: which half of the screen a touch holds and the thrust the held
// halves ask for.
#include "engine/core/Math.h"

namespace skyrun {

class JetpackRules {
public:
    // True when a touch at window x `x` holds the right half; the middle pixel counts as left
    // (the half-width is an integer division, so an odd width's right half starts above it).
    static bool IsRightHalf(float x, int screenWidth);
    // Target velocity for the held halves: any half lifts at `rise`, one half also pushes
    // sideways toward itself at `speed`, both halves rise straight up, none asks for nothing.
    static Vec2 Thrust(bool rightHeld, bool leftHeld, float speed, float rise);
    // The head turns only once it moves faster than this the other way.
    static constexpr float kTurnSpeed = 5.0f;
    // Above this height holding a half no longer lifts.
    static constexpr float kCeiling = 11.0f;
    // Below this height the head does not fall.
    static constexpr float kGravityFloor = 2.0f;
    static constexpr float kWindStrength = 7.5f;
    static constexpr float kSteerRate = 4.0f;
    static constexpr float kTiltRate = 10.0f;
    // Degrees of lean per unit of horizontal speed (moving right leans clockwise).
    static constexpr float kTiltPerSpeed = -2.0f;
};

}  // namespace skyrun
