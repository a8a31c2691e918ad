#pragma once
// A plain falling crate: drops at 1 unit per second until it reaches the ground, then lands.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class LootBox : public Component {
public:
    Ref<Animator> myAnimator;
    bool landed = false;

    void Update() override;
};

}  // namespace skyrun
