#pragma once
// The sniper's shot: a tracer along the gun's pose, shown and detached by the sniper and put
// back under the gun by its own animation. It never moves and survives touching the head.
#include "game/enemies/ProjectileBase.h"

namespace skyrun {

class SniperBullet : public ProjectileBase {
public:
    void UpdateProjectile() override {}
    void Update() override;
    void Hit() override;
};

}  // namespace skyrun
