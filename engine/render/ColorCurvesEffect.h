#pragma once
// A screen effect on a camera: maps every channel of the frame through a curve. The inverted
// look is the curve 1 - x. Switch it with SetEnabled.
#include <array>
#include <cstdint>

#include "engine/scene/Component.h"

namespace skyrun {

class ColorCurvesEffect : public Component {
public:
    enum class Preset { Identity, Invert };
    // Output value per input value 0..255, one table for each of red, green and blue.
    std::array<std::array<std::uint8_t, 256>, 3> curves{};

    ColorCurvesEffect() { SetPreset(Preset::Invert); }
    void SetPreset(Preset preset);
    bool isInvert() const;
};

}  // namespace skyrun
