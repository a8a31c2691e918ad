#pragma once
// A shot an enemy fired. It only flies; the head recognises it by its tag, takes the hit and
// calls Hit(), which makes the shooter celebrate and stops the shot where it is.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/arena/ArenaShot.h"
#include "game/arena/RunContext.h"

namespace skyrun {

class EnemyAIBase;

class ProjectileBase : public ArenaShot {
public:
    // Shots leave the arena past these bounds and are removed.
    static constexpr float kTop = 17.0f;
    static constexpr float kBottom = -7.0f;
    static constexpr float kSide = 17.0f;

    Ref<EnemyAIBase> shooter;
    Ref<ParticleSystem> particle;
    bool isHit = false;
    float bulletSpeed = 3.0f;

    // Points the shot along `bulletRotation`'s up axis; faster with the shooter's difficulty.
    virtual void initBullet(Quat bulletRotation, EnemyAIBase* owner, float difficulty);
    virtual void UpdateProjectile();
    void Hit() override;
    virtual void DestroyMe();

    ArenaEnemy* Shooter() const override;
    void Update() override { UpdateProjectile(); }
    bool hasHit() const { return isHit; }

protected:
    // Remembers the shooter and the run it belongs to: the run outlives a removed shooter.
    void SetShooter(EnemyAIBase* owner);
    // The head's position, when there is a head to aim at.
    bool HeadPosition(Vec3& out) const;
    void Fly();
    bool OutOfBounds() const;
    void DisableColliders();
    void HideAllButLastChild();
    float destroyDelay_ = 1.5f;
    RunContext run_;
};

}  // namespace skyrun
