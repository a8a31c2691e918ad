#pragma once
// The sniper: once turned, it shows an aim marker, then fires its tracer along the gun's pose.
// With the head below its gun there is no pose to fire from, so it lets the chance go and
// walks on (below the gun is a fair place to hide).
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/GroundEnemyAIBase.h"

namespace skyrun {

class SniperEnemyAI : public GroundEnemyAIBase {
public:
    Ref<GameObject> aimMarker;
    std::string aimSound;
    // The sniper's own shot: a child of the gun, shown and detached for each shot.
    Ref<GameObject> shotObject;

    using GroundEnemyAIBase::Shoot;
    void GoAim(float delay) override;
    void Shoot() override;
    void Shoot(Quat direction) override;
    void SpawnAimMarker(float delay);

private:
    Routine GoAimSequence(float delay);
    Routine MarkerSequence(float delay);
    Routine ShootSequence();
    void HideMarker();
};

}  // namespace skyrun
