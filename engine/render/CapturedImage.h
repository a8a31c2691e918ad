#pragma once
// A captured frame: tightly packed 8-bit RGB rows, top row first.
#include <cstdint>
#include <string>
#include <vector>

namespace skyrun {

struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    bool empty() const { return width <= 0 || height <= 0; }
    // The red, green and blue of pixel (x, y), y counted from the top.
    const std::uint8_t* Pixel(int x, int y) const {
        return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
    }
    // Writes the image as a PNG; false (and a logged message) on failure.
    bool SavePng(const std::string& path) const;
};

}  // namespace skyrun
