#pragma once
// An axis-aligned box on the screen, in pixels with y up, grown point by point.
#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/core/Math.h"

namespace skyrun::test {

struct ScreenBox {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;

    void Add(Vec3 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    // Sharing more than an edge; a box shrunk to nothing (a hidden banner) covers nothing.
    bool Overlaps(const ScreenBox& other) const {
        if (right - left < 1.0f || top - bottom < 1.0f || other.right - other.left < 1.0f ||
            other.top - other.bottom < 1.0f)
            return false;
        return left < other.right && other.left < right && bottom < other.top &&
               other.bottom < top;
    }
    // The same box to half a pixel.
    bool Near(const ScreenBox& other) const {
        auto near = [](float a, float b) { return std::abs(a - b) < 0.5f; };
        return near(left, other.left) && near(right, other.right) &&
               near(bottom, other.bottom) && near(top, other.top);
    }
};

inline std::ostream& operator<<(std::ostream& out, const ScreenBox& box) {
    return out << "[" << box.left << ", " << box.bottom << " .. " << box.right << ", " << box.top
               << "]";
}

}  // namespace skyrun::test
