#pragma once
// What the head needs of a shot that touches it: being told that it hit, and who fired it.
// The projectiles implement it one floor up, so the arena never includes the enemies folder.
#include "engine/scene/Component.h"
#include "game/arena/ArenaEnemy.h"

namespace skyrun {

class ArenaShot : public Component {
public:
    // The shot reached the head (thunder is never told: it electrocutes and stays).
    virtual void Hit() = 0;
    // The enemy that fired it, or null once that enemy is gone.
    virtual ArenaEnemy* Shooter() const = 0;
};

}  // namespace skyrun
