#pragma once
// With the comfort option to reduce flashes, a hit head stays steadily dimmed while it cannot
// be hit again, instead of blinking: late in the frame, after its animation set the blink.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class Animator;
class SpriteRenderer;

class SteadyHitLook : public Component {
public:
    static constexpr float kDimAlpha = 0.6f;

    Ref<Animator> animator;  // the head's, with its "hit" bool
    Ref<SpriteRenderer> body;

    void Start() override;
    void LateUpdate() override;

private:
    bool steady_ = false;
};

}  // namespace skyrun
