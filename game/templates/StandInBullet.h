#pragma once
// The plain shot of the stand-in enemies: flies straight and goes away when it hits the head
// or leaves the arena.
#include "engine/core/Math.h"
#include "game/enemies/ProjectileBase.h"

namespace skyrun {

class StandInBullet : public ProjectileBase {
public:
    Vec2 velocity{0.0f, 0.0f};

    void Update() override;
    void Hit() override;
};

}  // namespace skyrun
