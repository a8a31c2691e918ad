#pragma once
// Removes its own object (or its parent) after a delay, when an animation event asks or at
// start. It sits in its own namespace because the engine's free function Destroy would hide
// a class of the same name.
#include "engine/scene/Component.h"

namespace skyrun::anim {

class Destroy : public Component {
public:
    float delay = 0.0f;
    bool autoDestroy = false;

    // Offers its operations to animation events from creation on, even while inactive.
    Destroy();
    void Start() override;
    // Removes this object after `delay` seconds, or in this frame when `delay` is not positive.
    void DestroyThisObject();
    void DestroyParentObject();
};

}  // namespace skyrun::anim
