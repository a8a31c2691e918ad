#pragma once
// Pixel counts on a captured frame, for the tests that check what a screen shows.
#include <cstdint>
#include <cstdlib>

#include "engine/render/CapturedImage.h"

namespace skyrun::test {

// Counts pixels within `tolerance` of an RGB colour.
inline int CountColor(const CapturedImage& image, int r, int g, int b, int tolerance) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
                std::abs(p[2] - b) <= tolerance)
                ++count;
        }
    return count;
}

}  // namespace skyrun::test
