#pragma once
// An object's place as the 2D physics world sees it: x, y and the turn about the view axis.
#include "engine/core/Math.h"

namespace skyrun {

class Transform;

struct Pose2D {
    Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;  // degrees, counter-clockwise

    // The world pose of `transform` (its turn is read from where its x axis points).
    static Pose2D Of(const Transform& transform);
    // True when the two differ by more than float noise from world/local round trips.
    bool DiffersFrom(const Pose2D& other) const;
};

}  // namespace skyrun
