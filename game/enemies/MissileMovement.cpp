/*
 * Sets up a missile with its type and speed, then leaves it a short random delay before steering
 * begins.
 */
#include "game/enemies/MissileMovement.h"

#include "engine/core/Random.h"
#include "game/enemies/GroundEnemyAIBase.h"

namespace skyrun {

void MissileMovement::initBullet(MissileType missileType, GroundEnemyAIBase* owner) {
    SetShooter(owner);
    type = missileType;
    // Adds to the speed already set, so the default of 3 becomes 4 to 6.
    bulletSpeed += Random::Rand(1.0f, 3.0f);
    StartRoutine(StartAfter(Random::Rand(0.2f, 0.5f)));
}

Routine MissileMovement::StartAfter(float delay) {
    co_await Seconds{delay};
    MissileStart();
}

}  // namespace skyrun
