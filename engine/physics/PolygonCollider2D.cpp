#include "engine/physics/PolygonCollider2D.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {
// Box2D keeps at most this many corners per convex piece.
constexpr std::size_t kMaxCorners = 8;
}  // namespace

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

std::vector<ColliderShape2D> PolygonCollider2D::Shapes() const {
    ColliderShape2D polygon = ColliderShape2D::Polygon(points_);
    if (polygon.points.size() > kMaxCorners) {
        Log::Warning("PolygonCollider2D on '" + gameObject().name() + "' has " +
                     std::to_string(points_.size()) + " corners; only the first 8 are used");
        polygon.points.resize(kMaxCorners);
    }
    return {polygon};
}

}  // namespace skyrun
