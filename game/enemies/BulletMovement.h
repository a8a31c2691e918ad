#pragma once
// A bullet of the dodger mini-game: it flies up its own axis until it leaves the top.
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace skyrun {

class GroundEnemyAIBase;

class BulletMovement : public Component {
public:
    static constexpr float kTop = 25.0f;

    Ref<GroundEnemyAIBase> shooter;
    Ref<ParticleSystem> particle;
    bool isHit = false;
    float bulletSpeed = 3.0f;

    void Update() override;
    // Leaves only the last child showing and stops the flight.
    void hideAllElementsAndStop();
};

}  // namespace skyrun
