#pragma once
// One convex piece of a collider, in the collider's own frame: a circle or a convex polygon.
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace skyrun {

struct ColliderShape2D {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Circle;
    Vec2 center{0.0f, 0.0f};
    float radius = 0.0f;
    // Polygon corners (3 to 8, counter-clockwise or not; the hull is used).
    std::vector<Vec2> points;

    static ColliderShape2D Circle(float radius, Vec2 center = {0.0f, 0.0f}) {
        ColliderShape2D shape;
        shape.center = center;
        shape.radius = radius;
        return shape;
    }
    static ColliderShape2D Polygon(std::vector<Vec2> corners) {
        ColliderShape2D shape;
        shape.kind = Kind::Polygon;
        shape.points = std::move(corners);
        return shape;
    }
};

}  // namespace skyrun
