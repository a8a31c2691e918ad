#include "game/enemies/EnemyAnimSounds.h"

#include "game/enemies/EnemyAIBase.h"

namespace skyrun {

void EnemyAnimSounds::Awake() {
    RegisterEvent("PlayWalkSound", [this](const AnimationEventArg&) { PlayWalkSound(); });
}

void EnemyAnimSounds::PlayWalkSound() {
    if (enemyBaseClass) enemyBaseClass->PlayWalkSound();
}

}  // namespace skyrun
