/*
 * Offers one circle as its only piece and flags the shape after a radius change.
 */
#include "engine/physics/CircleCollider2D.h"

namespace skyrun {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderShapes2D CircleCollider2D::Shapes() const {
    return {ColliderShape2D::Circle(radius_)};
}

}  // namespace skyrun
