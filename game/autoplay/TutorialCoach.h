#pragma once
// What the tutorial asks of the player, read from its hints: the halves to hold while a step
// waits (right, then left, then both) and, once it is shown, the balloon to fly into.
#include "engine/core/Math.h"

namespace skyrun {

class TutorialCoach {
public:
    // True while a step holds the game still for a touch; `left` and `right` say which halves.
    static bool AskedHalves(bool& left, bool& right);
    // True while the balloon is on show; `at` is where it floats.
    static bool Balloon(Vec2& at);
};

}  // namespace skyrun
