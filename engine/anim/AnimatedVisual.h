#pragma once
// What an animation needs from a drawn thing (sprite renderer, UI image, text): sprite and
// colour tracks write through this, so the animation layer does not depend on rendering.
#include <string_view>

#include "engine/core/Color.h"

namespace skyrun {

class AnimatedVisual {
public:
    virtual ~AnimatedVisual() = default;
    // Shows the sprite of this name (a content art name).
    virtual void SetAnimatedSprite(std::string_view spriteName) = 0;
    virtual Color animatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
};

}  // namespace skyrun
