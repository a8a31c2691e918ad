/*
 * Finds a font size by laying the text out at trial sizes and measuring the result, without an
 * atlas.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>

namespace skyrun {

bool TextFit::Fits(FontLibrary& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
    const TextLayout layout = fonts.Layout(text, style, nullptr);
    constexpr float kSlack = 0.5f;  // rounding of glyph advances
    return layout.wordsWhole && layout.size.x <= box.x + kSlack && layout.size.y <= box.y + kSlack;
}

int TextFit::FittedSize(FontLibrary& fonts, std::string_view text, TextStyle style, Vec2 box,
                        int smallest) {
    const int largest = style.pixelSize;
    // std::clamp needs its bounds in order, so style.pixelSize must be at least 1.
    smallest = std::clamp(smallest, 1, largest);
    if (Fits(fonts, text, style, box)) return largest;
    // Layouts shrink with the size, so the largest fitting size is found by halving.
    int low = smallest, high = largest - 1;
    // Stays the answer when no trial fits. From 10 to 40 with 25 the largest fit, the trials are
    // 24, 32, 28, 26, 25.
    int best = smallest;
    while (low <= high) {
        const int mid = (low + high) / 2;
        style.pixelSize = mid;
        if (Fits(fonts, text, style, box)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

}  // namespace skyrun
