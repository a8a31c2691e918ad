/*
 * Offers its corners to the physics world as a single polygon piece; fewer than 3 are accepted
 * here, but the world's rebuild then logs a warning and leaves the piece out.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

ColliderShapes2D PolygonCollider2D::Shapes() const {
    if (points_.size() > ColliderShape2D::kMaxCorners)
        Log::Warning("PolygonCollider2D on '" + gameObject().name() + "' has " +
                     std::to_string(points_.size()) + " corners; only the first 8 are used");
    return {ColliderShape2D::Polygon(points_)};
}

}  // namespace skyrun
