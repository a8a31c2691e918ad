#pragma once
// A rocket under the bomber plane's wing: it rides along until fired, then steers like a
// missile (a following rocket re-aims twice as often).
#include "game/enemies/SteeredProjectile.h"

namespace skyrun {

class AirPlaneRocket : public SteeredProjectile {
public:
    bool fired = false;

    AirPlaneRocket() { followInterval_ = 0.2f; }
    using SteeredProjectile::initBullet;
    void initBullet(MissileType missileType, EnemyAIBase* planeOwner);
    // Leaves the mount, keeping its place in the world, and aims at the head.
    void fire();
    void Update() override;
};

}  // namespace skyrun
