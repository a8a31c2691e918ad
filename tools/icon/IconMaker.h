#pragma once
// The game's icon, stacked from its own art: layers (SVG files sharing one view box) drawn
// bottom first into one SVG for the theme's scalable folder, and rasterised at the fixed sizes
// of the hicolor icon theme.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace skyrun {

class IconMaker {
public:
    // The pixel sizes desktops look for first in the hicolor theme.
    static constexpr std::array<int, 8> kSizes{16, 24, 32, 48, 64, 128, 256, 512};

    // One SVG of `layers` (SVG texts) in order; empty, with `error` set, when a layer is not
    // an SVG document or its view box is not the first layer's.
    static std::string Stack(const std::vector<std::string>& layers, std::string& error);
    // Writes <themeDir>/scalable/apps/<name>.svg and <themeDir>/<N>x<N>/apps/<name>.png at each
    // size; false, with `error` set, when the SVG does not render or a file cannot be written.
    static bool Write(const std::string& svg, const std::filesystem::path& themeDir,
                      const std::string& name, std::string& error);
};

}  // namespace skyrun
