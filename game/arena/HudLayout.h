#pragma once
// Where the arena's HUD sits on its screen canvas, in canvas units from the top edge: the score
// plate in the middle with "New best!" beside it on the right (clear of every banner below the
// top edge), the pause button in the right corner. The HUD is built from these, and the edge
// pointers drop below them instead of covering them.
#include "engine/core/Math.h"

namespace skyrun {

struct HudLayout {
    // Anchored at the top centre.
    static constexpr Vec2 kScorePlateAt{0.0f, -90.0f};
    static constexpr Vec2 kScorePlateSize{420.0f, 130.0f};
    static constexpr Vec2 kNewBestAt{345.0f, -90.0f};
    static constexpr Vec2 kNewBestSize{250.0f, 120.0f};
    // Anchored at the top right corner.
    static constexpr Vec2 kPauseAt{-110.0f, -110.0f};
    static constexpr Vec2 kPauseSize{150.0f, 150.0f};
    static constexpr float kGap = 8.0f;

    // How far below the top edge a marker `width` wide, centred at `x` on a canvas
    // `canvasWidth` wide, must hang to stay clear of the score plate, "New best!" and the
    // pause button; 0 where nothing of the HUD is above it.
    static float ClearDrop(float x, float width, float canvasWidth);
};

}  // namespace skyrun
