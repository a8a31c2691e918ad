#pragma once
// A soldier on the ground. It repeats one cycle: wait, walk to a random spot, stop, turn to
// the head, aim, fire, wait again; when its shot hits the head it dances for a moment. Every
// wait runs in game time and shortens with difficulty and with each shot.
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/enemies/EnemyAIBase.h"

namespace skyrun {

class GroundEnemyAIBase : public EnemyAIBase {
public:
    // Walk targets stay inside the walls.
    static constexpr float kWalkLimit = 8.5f;
    // The walk step at 60 frames a second, in units per frame per unit of `runSpeed`.
    static constexpr float kStepPerFrame = 0.05f;
    static constexpr float kFramesPerSecond = 60.0f;
    // The default inverted-phase factors, used when no level director is at hand.
    static constexpr float kReverseRunSpeedMult = 2.5f;
    static constexpr float kReverseShootDelayMult = 0.5f;

    bool isRun = false;
    bool isAim = false;
    bool isIdle = true;
    bool isCelebrating = false;
    Vec3 targetPosition{0.0f, 0.0f, 0.0f};
    float runSpeed = 1.0f;
    // Float on purpose: the burst sizes follow its steps in single precision.
    float shootDelay = 1.65f;
    bool hasStopAnim = true;
    bool isStopBegan = false;
    Quat aimDirection = IdentityQuat();
    bool direction = false;
    float maxDistanceToWalk = 3.0f;
    Ref<AudioSource> myAudioSource;

    // atan2(vec2.y - vec1.y, vec2.x - vec1.x) in radians.
    static float AngleInRad(Vec3 vec1, Vec3 vec2);

    void Start() override;
    void Update() override;

    void Aim() override;
    void Celebrate() override;
    void Reverse() override;
    void RemoveReverse() override;

    virtual void GoAim(float delay);
    // The timed firing step: waits, then fires along `aimDirection`.
    virtual void Shoot();
    // Fires one projectile along `direction`.
    virtual void Shoot(Quat direction);

    // The z angle of `aimDirection`, in [0, 360).
    float aimAngle() const { return aimAngle_; }
    // True while a step of the cycle is pending or the soldier walks.
    bool cycleBusy() const;
    // The last "Shoot Direction" set (0 while not aiming).
    int shootDirection() const { return shootDirection_; }

protected:
    float CycleWait() const { return shootDelay / difficulty; }
    // Runs `step` as the soldier's current step of the cycle.
    void StartStep(Routine step);
    void StartNewTarget();
    void StartFinishShooting();
    void SetShootDirection(int value);
    // Spawns `bulletTemplate` at the muzzle and sends it along `direction`.
    void SpawnBullet(Quat direction);
    Vec3 MuzzlePosition() const;
    // The rotation about z whose up axis is `transform`'s up axis as drawn (mirroring included).
    static Quat DrawnUpRotation(const Transform& transform);
    void ReverseFactors(float& runMult, float& shootMult) const;
    void Trigger(const char* name);
    // Between Reverse and RemoveReverse.
    bool reversed_ = false;

private:
    Routine NewTarget();
    float DrawTargetX(float x) const;
    void Run();
    Routine GoRunAfter(float delay);
    void GoRun();
    void Walk();
    void BeginStop();
    Routine StopRunningAfter(float delay);
    void StopRunning();
    Routine AimAfter(float delay);
    Routine GoAimSequence(float delay);
    Routine ShootSequence();
    Routine FinishShooting();
    Routine StopCelebrate(float seconds);
    bool HeadPosition(Vec3& out) const;

    RoutineHandle step_{};
    RoutineHandle newTarget_{};
    float aimAngle_ = 0.0f;
    int shootDirection_ = 0;
};

}  // namespace skyrun
