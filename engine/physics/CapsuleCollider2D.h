#pragma once
// A pill-shaped collider: a rectangle with round ends along its long direction.
#include "engine/physics/Collider2D.h"

namespace skyrun {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
public:
    explicit CapsuleCollider2D(Vec2 size = {0.5f, 1.0f},
                               CapsuleDirection2D direction = CapsuleDirection2D::Vertical)
        : size_(size), direction_(direction) {}

    // Whole width and height, round ends included.
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);
    ColliderShapes2D Shapes() const override;

private:
    Vec2 size_;
    CapsuleDirection2D direction_;
};

}  // namespace skyrun
