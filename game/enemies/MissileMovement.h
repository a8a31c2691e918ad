#pragma once
// The robot's missile: rises as spawned for a moment, then aims at the head and steers by its
// type; the robot fires them four at a time.
#include "game/enemies/SteeredProjectile.h"

namespace skyrun {

class GroundEnemyAIBase;

class MissileMovement : public SteeredProjectile {
public:
    using SteeredProjectile::initBullet;
    // Starts steering after a short random rise; a little faster than a plain bullet.
    void initBullet(MissileType missileType, GroundEnemyAIBase* owner);
    void Update() override { Steer(); }

private:
    Routine StartAfter(float delay);
};

}  // namespace skyrun
