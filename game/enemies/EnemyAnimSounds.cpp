/*
 * Passes the walk animation's footstep event to the linked enemy, which picks and plays the clip.
 */
#include "game/enemies/EnemyAnimSounds.h"

#include "game/enemies/EnemyAIBase.h"

namespace skyrun {

EnemyAnimSounds::EnemyAnimSounds() {
    RegisterEvent("PlayWalkSound", [this](const AnimationEventArg&) { PlayWalkSound(); });
}

void EnemyAnimSounds::PlayWalkSound() {
    if (enemyBaseClass) enemyBaseClass->PlayWalkSound();
}

}  // namespace skyrun
