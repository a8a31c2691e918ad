#pragma once
// With the comfort option to reduce screen shake, the camera's hit and danger shakes move it a
// quarter as far: late in the frame, after its animation placed it, the offset is scaled.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace skyrun {

class ShakeDamper : public Component {
public:
    static constexpr float kShare = 0.25f;

    void Start() override;
    void LateUpdate() override;

private:
    bool damped_ = false;
    // What this wrote last: an animation that wrote nothing since is not scaled again.
    Vec3 written_{0.0f, 0.0f, 0.0f};
};

}  // namespace skyrun
