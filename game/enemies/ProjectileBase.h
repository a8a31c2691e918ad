#pragma once
// A shot that can hit the head. For now it only records that it hit.
#include "game/arena/ArenaShot.h"

namespace skyrun {

class ProjectileBase : public ArenaShot {
public:
    void Hit() override { hasHit_ = true; }
    bool hasHit() const { return hasHit_; }

private:
    bool hasHit_ = false;
};

}  // namespace skyrun
