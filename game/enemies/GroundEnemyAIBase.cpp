/*
 * Drives the soldier's cycle as a chain of timed routines, each starting the next when it ends.
 * NewTarget leads to a walk, Walk notices the arrival each frame, and stopping leads through Aim,
 * GoAim and Shoot to FinishShooting, which starts over. The handles step_ and newTarget_ record
 * what is pending, and the flags isRun, isAim, isIdle and isCelebrating decide whether a dance may
 * cut in. Subclasses change the cycle by overriding GoAim or Shoot, and must still reach
 * StartFinishShooting or the soldier stops for good.
 */
#include "game/enemies/GroundEnemyAIBase.h"

#include <cmath>

#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/arena/LevelManager.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/enemies/ProjectileBase.h"
#include "game/enemies/ShootDirection.h"

namespace skyrun {

float GroundEnemyAIBase::AngleInRad(Vec3 vec1, Vec3 vec2) {
    return std::atan2(vec2.y - vec1.y, vec2.x - vec1.x);
}

void GroundEnemyAIBase::Start() {
    StartNewTarget();
}

// The dance routine is kept in neither handle, so it does not count as busy and StopCelebrate can
// ask this about the rest of the cycle.
bool GroundEnemyAIBase::cycleBusy() const {
    return isRun || IsRoutineRunning(step_) || IsRoutineRunning(newTarget_);
}

void GroundEnemyAIBase::StartStep(Routine step) {
    // Replaces the handle without stopping the earlier routine, so start a step only when the
    // previous one is finishing.
    step_ = StartRoutine(std::move(step));
}

void GroundEnemyAIBase::StartNewTarget() {
    newTarget_ = StartRoutine(NewTarget());
}

Routine GroundEnemyAIBase::NewTarget() {
    co_await Seconds{CycleWait()};
    const float x = transform().position().x;
    targetPosition = {DrawTargetX(x), 0.0f, 0.0f};
    direction = targetPosition.x >= x;
    Run();
}

float GroundEnemyAIBase::DrawTargetX(float x) const {
    const float leftEnd = Clamp(x - maxDistanceToWalk, -kWalkLimit, kWalkLimit);
    const float rightEnd = Clamp(x + maxDistanceToWalk, -kWalkLimit, kWalkLimit);
    const bool right = Random::RandInt(0, 2) == 1;
    // Near a wall the soldier walks away from it whatever side was drawn.
    const bool goRight = right ? x + 1.0f < kWalkLimit : !(x - 1.0f > -kWalkLimit);
    return goRight ? Random::Rand(x + 1.0f, rightEnd) : Random::Rand(x - 1.0f, leftEnd);
}

void GroundEnemyAIBase::Run() {
    isIdle = false;
    if (direction == currentDirection) {
        GoRun();
        return;
    }
    // The turn gets a second to play before the walk starts. currentDirection changes only in
    // GoRun, once the turn is over.
    Trigger("Flip");
    StartStep(GoRunAfter(1.0f));
}

Routine GroundEnemyAIBase::GoRunAfter(float delay) {
    co_await Seconds{delay};
    GoRun();
}

void GroundEnemyAIBase::GoRun() {
    isRun = true;
    currentDirection = direction;
    if (enemyAnimator) enemyAnimator->SetBool("IsRun", true);
}

void GroundEnemyAIBase::Update() {
    Walk();
}

void GroundEnemyAIBase::Walk() {
    // Needs a time scale of exactly 1, so a slowed game holds the soldier still just as a paused
    // one does.
    if (isRun && Time::timeScale() == 1.0f && !isCelebrating) {
        // Scaled by the frame time so a slow frame covers the same ground as 60 fast ones.
        const float step = runSpeed * kStepPerFrame * Time::deltaTime() * kFramesPerSecond;
        transform().SetPosition(MoveTowards(transform().position(), targetPosition, step));
    }
    const float d = std::fabs(targetPosition.x - transform().position().x);
    if (hasStopAnim) {
        // isRun stays true during the stop animation, so the soldier keeps gliding. At runSpeed 1
        // it covers 3 units a second, which is the remaining 1.5 units in the half second before
        // StopRunning. isStopBegan keeps later frames from starting the stop again.
        if (d <= 1.5f && isRun && !isStopBegan) BeginStop();
    } else if (d <= 1.25f && isRun) {
        if (enemyAnimator) enemyAnimator->SetBool("IsRun", false);
        StopRunning();
    }
}

void GroundEnemyAIBase::BeginStop() {
    isStopBegan = true;
    if (enemyAnimator) enemyAnimator->SetBool("IsRun", false);
    StartStep(StopRunningAfter(0.5f));
}

Routine GroundEnemyAIBase::StopRunningAfter(float delay) {
    co_await Seconds{delay};
    StopRunning();
}

void GroundEnemyAIBase::StopRunning() {
    isIdle = true;
    isRun = false;
    isStopBegan = false;
    // The wait is shootDelay over difficulty: 1.65 seconds at difficulty 1, half that at
    // difficulty 2.
    StartStep(AimAfter(CycleWait()));
}

Routine GroundEnemyAIBase::AimAfter(float delay) {
    co_await Seconds{delay};
    Aim();
}

void GroundEnemyAIBase::Aim() {
    if (IsDead()) return;
    isIdle = false;
    Vec3 head{0.0f};
    if (!HeadPosition(head)) {
        // Nothing to aim at: stand and walk on.
        StartFinishShooting();
        return;
    }
    // The angle runs from the head back to the muzzle, and 90 degrees turn it into a rotation of
    // the up axis. A head straight above gives -90 + 90 = 0; one level on the right gives 180 + 90
    // = 270, so angles above 180 mean the right side.
    const float theta = AngleInRad(head, MuzzlePosition()) * kRadToDeg + 90.0f;
    aimDirection = AngleAxis(theta, {0.0f, 0.0f, 1.0f});
    aimAngle_ = WrapAngle360(theta);
    const bool headOnRight = aimAngle_ > 180.0f;
    if (currentDirection == headOnRight) {
        GoAim(0.0f);
        return;
    }
    Trigger("Flip");
    GoAim(0.8f * reverseMult);
    // Has to follow every "Flip", or the next comparison would turn the soldier away from the
    // head.
    currentDirection = headOnRight;
}

void GroundEnemyAIBase::GoAim(float delay) {
    StartStep(GoAimSequence(delay));
}

Routine GroundEnemyAIBase::GoAimSequence(float delay) {
    if (delay > 0.0f) co_await Seconds{delay};
    // Checked again after the wait, since the soldier may have been removed during the turn.
    if (IsDead()) co_return;
    isAim = true;
    // With no band, as for a head below the muzzle, the pose stays as it was but the shot is still
    // fired.
    if (const std::optional<int> band = ShootDirection::SoldierBand(aimAngle_))
        SetShootDirection(*band);
    Shoot();
}

void GroundEnemyAIBase::Shoot() {
    StartStep(ShootSequence());
}

Routine GroundEnemyAIBase::ShootSequence() {
    co_await Seconds{CycleWait()};
    if (IsDead()) co_return;
    // Uses the aim taken in Aim, before the waits, so a head that has moved since is not followed.
    Shoot(aimDirection);
    Trigger("Shoot");
}

void GroundEnemyAIBase::Shoot(Quat shotDirection) {
    SpawnBullet(shotDirection);
    PlayAttackSound();
    // Each shot quickens the whole cycle, because CycleWait reads this value. From 1.65 it drops
    // by 0.1 a shot and settles near 0.55, the last cut being made at about 0.65.
    if (shootDelay > 0.6f) shootDelay -= 0.1f;
    StartFinishShooting();
}

void GroundEnemyAIBase::SpawnBullet(Quat shotDirection) {
    if (!bulletTemplate) return;
    GameObject* shot = Instantiate(bulletTemplate, MuzzlePosition(), IdentityQuat());
    if (auto* projectile = shot->GetComponent<ProjectileBase>())
        projectile->initBullet(shotDirection, this, difficulty);
}

void GroundEnemyAIBase::StartFinishShooting() {
    StartStep(FinishShooting());
}

Routine GroundEnemyAIBase::FinishShooting() {
    co_await Seconds{CycleWait()};
    // A dance that is still on restarts the cycle itself when it ends.
    if (isCelebrating) co_return;
    isIdle = true;
    isAim = false;
    SetShootDirection(0);
    StartNewTarget();
}

void GroundEnemyAIBase::Celebrate() {
    // Only an aiming or idle soldier dances; one that walks or turns ignores the hit, so its walk
    // is not broken off.
    if (IsDead() || isCelebrating || (!isAim && !isIdle)) return;
    isCelebrating = true;
    Trigger("Celebrate");
    if (myAudioSource) {
        myAudioSource->SetClip(SoundBank::Get(danceSound));
        myAudioSource->Play();
    }
    // Cancels a walk that is still waiting to start. A pending step is left alone, and
    // StopCelebrate allows for it.
    StopRoutine(newTarget_);
    StartRoutine(StopCelebrate(Random::Rand(1.0f, 3.0f)));
}

Routine GroundEnemyAIBase::StopCelebrate(float seconds) {
    co_await Seconds{seconds};
    isAim = false;
    // Cleared before the cycleBusy check: if FinishShooting is still waiting, it will find the
    // dance over and start the next walk itself.
    isCelebrating = false;
    Trigger("Stop Celebrate");
    if (myAudioSource) myAudioSource->Stop();
    SetShootDirection(0);
    // A step still pending (an aim taken before the dance) carries the cycle on: a second
    // cycle would double the soldier's fire.
    if (!cycleBusy()) StartNewTarget();
}

void GroundEnemyAIBase::ReverseFactors(float& runMult, float& shootMult) const {
    const LevelManager* level = run.levelDirector.Get();
    runMult = level ? level->reverseRunSpeedMult : kReverseRunSpeedMult;
    shootMult = level ? level->reverseShootDelayMult : kReverseShootDelayMult;
}

// With the default factors, a speed of 1 becomes 2.5 and a delay of 1.65 becomes 0.825.
void GroundEnemyAIBase::Reverse() {
    float runMult = 1.0f;
    float shootMult = 1.0f;
    ReverseFactors(runMult, shootMult);
    runSpeed *= runMult;
    shootDelay *= shootMult;
    reversed_ = true;
}

// Divides instead of restoring saved values, so cuts to shootDelay made by shots in between are
// kept. This needs ReverseFactors to give the same nonzero factors as it did for Reverse.
void GroundEnemyAIBase::RemoveReverse() {
    float runMult = 1.0f;
    float shootMult = 1.0f;
    ReverseFactors(runMult, shootMult);
    runSpeed /= runMult;
    shootDelay /= shootMult;
    reversed_ = false;
    Log::Info("Removed reverse " + std::to_string(shootDelay));
}

void GroundEnemyAIBase::SetShootDirection(int value) {
    shootDirection_ = value;
    if (enemyAnimator) enemyAnimator->SetInteger("Shoot Direction", value);
}

void GroundEnemyAIBase::Trigger(const char* name) {
    // A removed soldier plays its fall to the end: a turn or a shot pose would stand it up.
    if (enemyAnimator && !IsDead()) enemyAnimator->SetTrigger(name);
}

Vec3 GroundEnemyAIBase::MuzzlePosition() const {
    return bulletSpawnPoint ? bulletSpawnPoint->transform().position() : transform().position();
}

Quat GroundEnemyAIBase::DrawnUpRotation(const Transform& t) {
    // Takes the axis from the full matrix so that mirroring counts; the zero w leaves position
    // out. An up axis of (1, 0) gives atan2(-1, 0), a turn of -90 degrees.
    const Vec3 up = Vec3(t.localToWorld() * Vec4(0.0f, 1.0f, 0.0f, 0.0f));
    return AngleAxis(std::atan2(-up.x, up.y) * kRadToDeg, {0.0f, 0.0f, 1.0f});
}

bool GroundEnemyAIBase::HeadPosition(Vec3& out) const {
    if (!run.head) return false;
    out = run.head->transform().position();
    return true;
}

}  // namespace skyrun
