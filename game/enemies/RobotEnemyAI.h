#pragma once
// The robot: each shot is a volley of four missiles of one type, one from each mount.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/enemies/GroundEnemyAIBase.h"

namespace skyrun {

class RobotEnemyAI : public GroundEnemyAIBase {
public:
    static constexpr int kVolley = 4;
    // Missile types 0 to 4 steer; 5 flies straight.
    static constexpr int kMissileTypes = 6;

    Template missileTemplate;
    std::vector<Ref<GameObject>> missilesSpawnPoints;

    void Awake() override;
    using GroundEnemyAIBase::Shoot;
    void GoAim(float delay) override;
    void Shoot(Quat direction) override;
    // Launches one missile of `missileType` from mount `missileIndex` after `delay`.
    void Attack(float delay, int missileType, int missileIndex);

private:
    Routine GoAimSequence(float delay);
    Routine AttackSequence(float delay, int missileType, int missileIndex);
};

}  // namespace skyrun
