#pragma once
// A shot that can hit the head. For now it only records that it hit.
#include "engine/core/Ref.h"
#include "game/arena/ArenaShot.h"
#include "game/enemies/EnemyAIBase.h"

namespace skyrun {

class ProjectileBase : public ArenaShot {
public:
    Ref<EnemyAIBase> shooter;

    void Hit() override { hasHit_ = true; }
    ArenaEnemy* Shooter() const override { return shooter.Get(); }
    bool hasHit() const { return hasHit_; }

private:
    bool hasHit_ = false;
};

}  // namespace skyrun
