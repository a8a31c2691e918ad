#pragma once
// A convex polygon collider of 3 to 8 corners (more are cut to the first 8, with a warning).
#include "engine/physics/Collider2D.h"

namespace skyrun {

class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vec2> points = {
                                   {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});

    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    ColliderShapes2D Shapes() const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace skyrun
