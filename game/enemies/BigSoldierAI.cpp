/*
 * Lets the animations time the soldier's steps and throws. GoAim turns it and starts
 * ThrowSequence, which waits and sets the trigger; the bomb itself leaves when the animation calls
 * AnimShoot.
 */
#include "game/enemies/BigSoldierAI.h"

#include "game/arena/LevelManager.h"

namespace skyrun {

void BigSoldierAI::Awake() {
    // It stands still until a stride event calls setWalkSpeed.
    runSpeed = 0.0f;
    hasStopAnim = false;
    if (enemyAnimator) enemyAnimator->SetFloat("WalkSpeed", difficulty);
}

void BigSoldierAI::GoAim(float delay) {
    StartStep(GoAimSequence(delay));
}

Routine BigSoldierAI::GoAimSequence(float delay) {
    if (delay > 0.0f) co_await Seconds{delay};
    if (IsDead()) co_return;
    isAim = true;
    SetShootDirection(1);
    Shoot();
}

void BigSoldierAI::Shoot() {
    StartStep(ThrowSequence());
}

Routine BigSoldierAI::ThrowSequence() {
    co_await Seconds{CycleWait()};
    if (!IsDead()) Trigger("Shoot");
}

void BigSoldierAI::setWalkSpeed(float speed) {
    const LevelManager* level = run.levelDirector.Get();
    const bool inverted = level ? level->isInvert : reversed_;
    // With speed 2, difficulty 1.5 and reverseMult 0.5 this gives 3, or 1.5 when inverted.
    runSpeed = speed * difficulty * (inverted ? reverseMult : 1.0f);
}

void BigSoldierAI::AnimShoot() {
    // The throw's event can still arrive after the soldier was taken out mid-throw.
    if (IsDead()) return;
    const Transform& muzzle = bulletSpawnPoint ? bulletSpawnPoint->transform() : transform();
    GroundEnemyAIBase::Shoot(DrawnUpRotation(muzzle));
}

}  // namespace skyrun
