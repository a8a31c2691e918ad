#pragma once
// A rectangular collider centred on its offset.
#include "engine/physics/Collider2D.h"

namespace skyrun {

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}) : size_(size) {}

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    ColliderShapes2D Shapes() const override;

private:
    Vec2 size_;
};

}  // namespace skyrun
