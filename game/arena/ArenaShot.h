#pragma once
// What the head needs of a shot that touches it: who fired it, and being told that it hit.
// The projectiles implement it one floor up, so the arena never includes the enemies folder.
#include "engine/scene/Component.h"
#include "game/common/EnemyTypes.h"

namespace skyrun {

class ArenaShot : public Component {
public:
    // The shot reached the head (thunder is never told: it electrocutes and stays).
    virtual void Hit() = 0;

    // The kind of enemy that fired it, set when it is fired.
    EnemyTypes shooter = EnemyTypes::Soldior;
};

}  // namespace skyrun
