/*
 * Cuts a convex polygon in place, one plane per Clip call, so successive calls keep what lies
 * inside every plane. Survivors and crossings collect in a scratch array before replacing v_.
 */
#include "engine/render/PolygonClipper.h"

#include <algorithm>

namespace skyrun {

namespace {

float Distance(Vec4 plane, const ClipVertex& v) {
    return glm::dot(Vec3(plane), v.position) + plane.w;
}

ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            LerpColor(a.color, b.color, t)};
}

}  // namespace

PolygonClipper::PolygonClipper(const ClipVertex* corners, int count)
    : count_(std::min(count, kMaxVertices)) {
    std::copy(corners, corners + count_, v_);
}

void PolygonClipper::Clip(Vec4 plane) {
    if (count_ == 0) return;
    ClipVertex out[kMaxVertices];
    int n = 0;
    for (int i = 0; i < count_ && n < kMaxVertices; ++i) {
        const ClipVertex& a = v_[i];
        const ClipVertex& b = v_[(i + 1) % count_];
        // Distances 3 and -1 put the crossing at t = 3 / 4; opposite signs keep the divisor
        // nonzero.
        const float da = Distance(plane, a), db = Distance(plane, b);
        if (da >= 0.0f) out[n++] = a;
        // An edge that crosses the plane gains the crossing point.
        if ((da >= 0.0f) != (db >= 0.0f) && n < kMaxVertices)
            out[n++] = Between(a, b, da / (da - db));
    }
    std::copy(out, out + n, v_);
    // Under three corners there is no area, and later clips return at once.
    count_ = n < 3 ? 0 : n;
}

}  // namespace skyrun
