#pragma once
// How a player heads for a point with a jetpack: climb while the head would end up below it,
// coast down while above, and lean toward it while climbing (thrust is the only way sideways).
// A wandering head also keeps inside its height band. The climb decision has memory, so the
// head swings gently around the point instead of flickering.
#include "engine/core/Math.h"

namespace skyrun {

class GoalSeeker {
public:
    enum class Thrust { None, Left, Right, Both };

    struct Goal {
        Vec2 at{0.0f, 0.0f};
        // Half the height band kept around the point.
        float slack = 0.35f;
        // No particular point: also stay between the wander band's heights.
        bool wandering = false;
    };

    static constexpr float kLowHeight = 3.0f;
    static constexpr float kHighHeight = 8.0f;

    // The thrust for a head at `position` moving at `velocity` (its own and the drift a pull
    // adds); `climbing` is the memory.
    static Thrust Choose(const Goal& goal, Vec2 position, Vec2 velocity, bool& climbing);

    static bool HoldsLeft(Thrust thrust) { return thrust == Thrust::Left || thrust == Thrust::Both; }
    static bool HoldsRight(Thrust thrust) { return thrust == Thrust::Right || thrust == Thrust::Both; }
};

}  // namespace skyrun
