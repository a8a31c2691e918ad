#pragma once
// Fitting a label into its box: the largest size at or below the label's own at which the text
// lies inside the box with no word split across lines, down to a smallest readable size.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/FontLibrary.h"

namespace skyrun {

class TextFit {
public:
    // True when `text` laid out with `style` lies inside `box` (the style's units) with every
    // word whole on its line.
    static bool Fits(FontLibrary& fonts, std::string_view text, const TextStyle& style, Vec2 box);
    // The largest size from `style.pixelSize` down to `smallest` at which the text fits;
    // `smallest` when even that overflows (the box is too small, which a layout test catches).
    static int FittedSize(FontLibrary& fonts, std::string_view text, TextStyle style, Vec2 box,
                          int smallest);
};

}  // namespace skyrun
