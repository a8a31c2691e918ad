#pragma once
// A screen effect on a camera: darkened corners and colour fringes toward the edges. Switch it
// with SetEnabled.
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace skyrun {

class VignetteEffect : public Component {
public:
    float intensity = 0.45f;  // 0..1 darkness at the corners
    float smoothness = 0.6f;  // 0..1 width of the fade
    Color color = Color::Black();
    float chromaticAberration = 2.0f;  // channel offset at the edges, in game-view pixels
};

}  // namespace skyrun
