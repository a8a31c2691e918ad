/*
 * Fills and compares the effect's lookup tables, where Invert turns input 0 into 255 and 200 into
 * 55.
 */
#include "engine/render/ColorCurvesEffect.h"

namespace skyrun {

void ColorCurvesEffect::SetPreset(Preset preset) {
    for (auto& curve : curves)
        for (int i = 0; i < 256; ++i)
            curve[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(preset == Preset::Invert ? 255 - i : i);
}

// Looks at the table contents, so curves written directly count too.
bool ColorCurvesEffect::isInvert() const {
    for (const auto& curve : curves)
        for (int i = 0; i < 256; ++i)
            if (curve[static_cast<std::size_t>(i)] != 255 - i) return false;
    return true;
}

}  // namespace skyrun
