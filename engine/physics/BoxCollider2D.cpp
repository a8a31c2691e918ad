/*
 * Hands the engine one four-cornered polygon around the collider's own origin and flags the shape
 * after a resize.
 */
#include "engine/physics/BoxCollider2D.h"

namespace skyrun {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

ColliderShapes2D BoxCollider2D::Shapes() const {
    const Vec2 half = size_ * 0.5f;
    return {ColliderShape2D::Polygon(
        {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}})};
}

}  // namespace skyrun
