#pragma once
// Receives the big soldier's animation events: stride push, stride rest and the throw.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class BigSoldierAI;

class WalkSpeedController : public Component {
public:
    static constexpr float kStrideSpeed = 0.47f;

    Ref<BigSoldierAI> AIScript;

    // Offers its operations to animation events from creation on, even while inactive.
    WalkSpeedController();
    void SetMove();
    void SetStop();
    void Shoot();
};

}  // namespace skyrun
