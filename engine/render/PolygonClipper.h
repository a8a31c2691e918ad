#pragma once
// Cuts a convex polygon by planes (Sutherland-Hodgman), carrying texture coordinates and
// colour along. The frame uses it to keep geometry in front of the camera and inside the view:
// the software rasteriser drops or mangles triangles whose corners lie far off-screen.
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace skyrun {

struct ClipVertex {
    Vec3 position{0, 0, 0};
    Vec2 uv{0, 0};
    Color color = Color::White();
};

class PolygonClipper {
public:
    // A quad cut by six planes has at most ten corners.
    static constexpr int kMaxVertices = 12;

    PolygonClipper() = default;
    // Starts from a quad (or any convex polygon of up to four corners).
    explicit PolygonClipper(const ClipVertex* corners, int count);

    // Keeps the part where dot(plane.xyz, position) + plane.w >= 0.
    void Clip(Vec4 plane);
    int count() const { return count_; }
    const ClipVertex& operator[](int i) const { return v_[i]; }
    ClipVertex& operator[](int i) { return v_[i]; }

private:
    ClipVertex v_[kMaxVertices];
    int count_ = 0;
};

}  // namespace skyrun
