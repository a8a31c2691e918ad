#pragma once
// A rocket under the bomber plane's wing: it rides along until fired, then steers like a
// missile (a following rocket re-aims twice as often).
#include "game/enemies/IPlaneRocket.h"
#include "game/enemies/SteeredProjectile.h"

namespace skyrun {

class AirPlaneRocket : public SteeredProjectile, public IPlaneRocket {
public:
    bool fired = false;

    AirPlaneRocket() { followInterval_ = 0.2f; }
    using SteeredProjectile::initBullet;
    void initBullet(MissileType missileType, EnemyAIBase* planeOwner);
    void initBullet(int missileType, EnemyAIBase& planeOwner) override;
    // Leaves the mount, keeping its place in the world, and aims at the head.
    void fire() override;
    void Update() override;
};

}  // namespace skyrun
