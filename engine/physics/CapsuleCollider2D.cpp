/*
 * Builds a pill from a box between two circles, or from a single circle when the size leaves no
 * straight part.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

namespace skyrun {

void CapsuleCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
}

ColliderShapes2D CapsuleCollider2D::Shapes() const {
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float across = vertical ? size_.x : size_.y;
    const float along = vertical ? size_.y : size_.x;
    const float radius = across * 0.5f;
    // The default 0.5 by 1.0 upright size gives radius 0.25 and middle 0.25, so the circles sit at
    // y = 0.25 and -0.25 and reach 0.5 and -0.5. A size wider across than along clamps to 0.
    const float middle = std::max(along - across, 0.0f) * 0.5f;
    if (middle <= 0.0f) return {ColliderShape2D::Circle(radius)};
    const Vec2 axis = vertical ? Vec2(0.0f, 1.0f) : Vec2(1.0f, 0.0f);
    const Vec2 side = vertical ? Vec2(1.0f, 0.0f) : Vec2(0.0f, 1.0f);
    return {
        ColliderShape2D::Polygon({-axis * middle - side * radius, -axis * middle + side * radius,
                                  axis * middle + side * radius, axis * middle - side * radius}),
        ColliderShape2D::Circle(radius, axis * middle),
        ColliderShape2D::Circle(radius, -axis * middle)};
}

}  // namespace skyrun
