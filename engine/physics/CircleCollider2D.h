#pragma once
// A round collider; its radius may change at run time (a bomb's blast grows it).
#include "engine/physics/Collider2D.h"

namespace skyrun {

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float radius);
    ColliderShapes2D Shapes() const override;

private:
    float radius_;
};

}  // namespace skyrun
