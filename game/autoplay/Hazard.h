#pragma once
// Something the autopilot keeps the head away from, as it will be over the next moments: a
// round or stretched shape (a capsule around a segment) moving with a steady velocity and
// acceleration, dangerous between two times from now. A deadly one ends the flight that
// touches it; the others only cost the time spent inside.
#include <limits>

#include "engine/core/Math.h"

namespace skyrun {

struct Hazard {
    static constexpr float kForever = std::numeric_limits<float>::max();

    // The segment's ends now (equal for a round shape) and the capsule's radius.
    Vec2 a{0.0f, 0.0f};
    Vec2 b{0.0f, 0.0f};
    float radius = 0.0f;
    Vec2 velocity{0.0f, 0.0f};
    Vec2 acceleration{0.0f, 0.0f};
    // Radius gained per second, for shots that may turn.
    float spread = 0.0f;
    float from = 0.0f;
    float until = kForever;
    bool deadly = true;
    // How much a second inside a zone that is not deadly costs.
    float weight = 1.0f;

    bool ActiveAt(float t) const { return t >= from && t <= until; }

    // Distance from `point` to the shape's edge at `t` seconds from now (negative inside).
    float Clearance(Vec2 point, float t) const {
        const Vec2 moved = velocity * t + acceleration * (0.5f * t * t);
        const Vec2 start = a + moved;
        const Vec2 along = b - a;
        const float length2 = glm::dot(along, along);
        float s = 0.0f;
        if (length2 > 0.0f) s = Clamp(glm::dot(point - start, along) / length2, 0.0f, 1.0f);
        return glm::length(point - (start + along * s)) - radius - spread * t;
    }
};

}  // namespace skyrun
