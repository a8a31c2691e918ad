/*
 * Fires a burst one bullet per Shoot call, all along the same direction, and leaves the last
 * bullet to ShootEnd, which then sizes the next burst.
 */
#include "game/enemies/AssultEnemyAI.h"

namespace skyrun {

void AssultEnemyAI::FireBullet(Quat shotDirection) {
    SpawnBullet(shotDirection);
    PlayAttackSound();
}

void AssultEnemyAI::Shoot(Quat shotDirection) {
    FireBullet(shotDirection);
    // No dance in the middle of a burst.
    isAim = false;
    isIdle = false;
    myAimDirection = shotDirection;
    firedCount += 1;
    // With a magazine of 4, the first two calls ask for another shot and the third goes to
    // ShootEnd for bullet four.
    if (firedCount < magazine - 1)
        Shoot();
    else
        ShootEnd();
}

void AssultEnemyAI::ShootEnd() {
    StartStep(ShootEndSequence());
}

Routine AssultEnemyAI::ShootEndSequence() {
    co_await Seconds{CycleWait()};
    // A soldier removed mid-burst keeps its last bullet.
    if (IsDead()) co_return;
    Trigger("Shoot");
    FireBullet(myAimDirection);
    CloseBurst();
    StartFinishShooting();
}

void AssultEnemyAI::CloseBurst() {
    // The size comes from the wait before it is shortened: 1.03 gives 3 bullets and leaves 0.965,
    // which gives 4 next time. At 1.5 or more the size stays.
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
