/*
 * Replaces the soldier's single shot with a volley while keeping the base class's cycle. GoAim
 * sets a fixed pose and hands over to the base's timed Shoot, which calls back into the
 * Shoot(Quat) override. That starts four independent launch routines and moves the cycle on
 * without waiting for them.
 */
#include "game/enemies/RobotEnemyAI.h"

#include "engine/core/Random.h"
#include "game/enemies/MissileMovement.h"

namespace skyrun {

void RobotEnemyAI::Awake() {
    // Makes Walk halt the robot directly within 1.25 units of its target, with no gliding stop.
    hasStopAnim = false;
}

void RobotEnemyAI::GoAim(float delay) {
    StartStep(GoAimSequence(delay));
}

Routine RobotEnemyAI::GoAimSequence(float delay) {
    if (delay > 0.0f) co_await Seconds{delay};
    if (IsDead()) co_return;
    isAim = true;
    SetShootDirection(1);
    GroundEnemyAIBase::Shoot();
}

void RobotEnemyAI::Shoot(Quat shotDirection) {
    (void)shotDirection;
    const int type = Random::RandInt(0, kMissileTypes);
    const float delays[kVolley] = {0.9f, 0.7f, 0.4f, 0.2f};
    // The delays are indexed by mount and run side by side, so mount 3 launches first at 0.2
    // seconds and mount 0 last at 0.9.
    for (int mount = kVolley - 1; mount >= 0; --mount) Attack(delays[mount], type, mount);
    if (shootDelay > 0.6f) shootDelay -= 0.1f;
    StartFinishShooting();
}

void RobotEnemyAI::Attack(float delay, int missileType, int missileIndex) {
    // Started outside StartStep, so the launches neither replace the current step nor count in
    // cycleBusy.
    StartRoutine(AttackSequence(delay, missileType, missileIndex));
}

Routine RobotEnemyAI::AttackSequence(float delay, int missileType, int missileIndex) {
    co_await Seconds{delay};
    // A robot removed mid-volley launches nothing more.
    if (IsDead() || !missileTemplate) co_return;
    const std::size_t index = static_cast<std::size_t>(missileIndex);
    // A negative index becomes a huge unsigned one and is rejected here too.
    if (index >= missilesSpawnPoints.size() || !missilesSpawnPoints[index]) co_return;
    // Read after the delay, so the missile leaves from where the mount is now.
    const Vec3 mount = missilesSpawnPoints[index]->transform().position();
    GameObject* missile = Instantiate(missileTemplate, mount, IdentityQuat());
    if (auto* steered = missile->GetComponent<MissileMovement>())
        steered->initBullet(static_cast<MissileMovement::MissileType>(missileType), this);
    PlayAttackSound();
}

}  // namespace skyrun
