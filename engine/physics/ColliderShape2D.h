#pragma once
// One convex piece of a collider, in the collider's own frame: a circle or a convex polygon;
// and the few pieces one collider is made of. Both are fixed in size, so rebuilding the shape
// of a collider that moves on its object takes nothing from the heap.
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "engine/core/Math.h"

namespace skyrun {

struct ColliderShape2D {
    // Box2D keeps at most this many corners per convex piece.
    static constexpr std::size_t kMaxCorners = 8;
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Circle;
    Vec2 center{0.0f, 0.0f};
    float radius = 0.0f;
    // Polygon corners (3 to 8, counter-clockwise or not; the hull is used).
    std::array<Vec2, kMaxCorners> corners{};
    std::size_t cornerCount = 0;

    std::span<const Vec2> points() const { return {corners.data(), cornerCount}; }

    static ColliderShape2D Circle(float radius, Vec2 center = {0.0f, 0.0f}) {
        ColliderShape2D shape;
        shape.center = center;
        shape.radius = radius;
        return shape;
    }
    // Corners past the eighth are left out (the caller warns about them).
    static ColliderShape2D Polygon(std::span<const Vec2> points) {
        ColliderShape2D shape;
        shape.kind = Kind::Polygon;
        shape.cornerCount = std::min(points.size(), kMaxCorners);
        for (std::size_t i = 0; i < shape.cornerCount; ++i) shape.corners[i] = points[i];
        return shape;
    }
    static ColliderShape2D Polygon(std::initializer_list<Vec2> points) {
        return Polygon(std::span<const Vec2>(points.begin(), points.size()));
    }
};

// The pieces of one collider: at most three (a capsule is a box between two circles).
class ColliderShapes2D {
public:
    static constexpr std::size_t kMaxPieces = 3;
    ColliderShapes2D(std::initializer_list<ColliderShape2D> pieces) {
        for (const ColliderShape2D& piece : pieces)
            if (count_ < kMaxPieces) pieces_[count_++] = piece;
    }
    const ColliderShape2D* begin() const { return pieces_.data(); }
    const ColliderShape2D* end() const { return pieces_.data() + count_; }
    std::size_t size() const { return count_; }

private:
    std::array<ColliderShape2D, kMaxPieces> pieces_{};
    std::size_t count_ = 0;
};

}  // namespace skyrun
