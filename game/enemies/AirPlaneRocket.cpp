/*
 * Holds a mounted rocket still until fire() sets the flag that lets Update steer it; initBullet
 * comes first and gives it its shooter, type and random extra speed.
 */
#include "game/enemies/AirPlaneRocket.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

void AirPlaneRocket::initBullet(MissileType missileType, EnemyAIBase* planeOwner) {
    SetShooter(planeOwner);
    type = missileType;
    transform().Rotate({0.0f, 0.0f, 90.0f});
    bulletSpeed += Random::Rand(1.0f, 3.0f);
}

void AirPlaneRocket::initBullet(int missileType, EnemyAIBase& planeOwner) {
    initBullet(static_cast<MissileType>(missileType), &planeOwner);
}

void AirPlaneRocket::fire() {
    if (fired || isHit || gameObject().isBeingDestroyed()) return;
    // Detaching comes before the launch, so the plane's movement no longer carries the rocket.
    transform().SetParent(nullptr, true);
    fired = true;
    MissileStart();
}

void AirPlaneRocket::Update() {
    if (fired) Steer();
}

}  // namespace skyrun
