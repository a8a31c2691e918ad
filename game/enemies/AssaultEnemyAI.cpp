/*
 * Fires a burst one bullet per Shoot call, with `firedCount` carrying the progress between calls.
 * The last bullet comes from ShootEndSequence after one more wait, along the stored aim, and
 * CloseBurst then prepares the next burst.
 */
#include "game/enemies/AssaultEnemyAI.h"

namespace skyrun {

void AssaultEnemyAI::FireBullet(Quat shotDirection) {
    SpawnBullet(shotDirection);
    PlayAttackSound();
}

void AssaultEnemyAI::Shoot(Quat shotDirection) {
    FireBullet(shotDirection);
    // No dance in the middle of a burst.
    isAim = false;
    isIdle = false;
    myAimDirection = shotDirection;
    firedCount += 1;
    // The last bullet is left to ShootEnd: with a magazine of 3, two are fired here and the third
    // there.
    if (firedCount < magazine - 1)
        Shoot();
    else
        ShootEnd();
}

void AssaultEnemyAI::ShootEnd() {
    StartStep(ShootEndSequence());
}

Routine AssaultEnemyAI::ShootEndSequence() {
    co_await Seconds{CycleWait()};
    // A soldier removed mid-burst keeps its last bullet.
    if (IsDead()) co_return;
    Trigger("Shoot");
    FireBullet(myAimDirection);
    CloseBurst();
    StartFinishShooting();
}

// The size comes from the wait before it is shortened: 1.04 gives 3 bullets and becomes 0.975,
// which gives 4 next time.
void AssaultEnemyAI::CloseBurst() {
    const float sd = shootDelay;
    if (sd > 1.0f && sd < 1.5f)
        magazine = 3;
    else if (sd > 0.6f && sd <= 1.0f)
        magazine = 4;
    else if (sd <= 0.6f)
        magazine = 5;
    isAim = true;
    isIdle = true;
    firedCount = 0;
    if (sd > 0.6f) shootDelay -= 0.065f;
}

}  // namespace skyrun
