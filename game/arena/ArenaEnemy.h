#pragma once
// What the run (level director, mystery box, head) needs of any enemy. The enemies' own base
// class implements it one floor up, so the arena never includes the enemies folder.
#include "engine/scene/Component.h"
#include "game/arena/RunContext.h"
#include "game/common/EnemyTypes.h"

namespace skyrun {

class ArenaEnemy : public Component {
public:
    bool IsDead() const { return isDead; }
    void SetIsDead(bool dead) { isDead = dead; }

    virtual void Aim() {}
    virtual void Reverse() {}
    virtual void RemoveReverse() {}
    virtual void Celebrate() {}
    virtual void SetDifficulty(float level) { (void)level; }

    // Invert mode on and off through these, so each enemy is frenzied at most once and only a
    // frenzied one is calmed (an enemy born during an invert is never calmed it never got).
    void ApplyReverse() {
        if (reversed_) return;
        reversed_ = true;
        Reverse();
    }
    void UndoReverse() {
        if (!reversed_) return;
        reversed_ = false;
        RemoveReverse();
    }
    bool isReversed() const { return reversed_; }

    // True once the level director has removed the enemy.
    bool isDead = false;
    EnemyTypes enemyType = EnemyTypes::Soldier;
    // Handed by the level director as it spawns the enemy.
    RunContext run;

private:
    bool reversed_ = false;
};

}  // namespace skyrun
