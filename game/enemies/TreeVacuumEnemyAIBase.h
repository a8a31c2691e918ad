#pragma once
// The vacuum tree: notices the head, sucks it toward its mouth, bites, and pays a head that
// gets away from its attack. It returns to idle a while after the head has gone.
#include <string>

#include "engine/core/Ref.h"
#include "game/enemies/TreeEnemyAIBase.h"

namespace skyrun {

class VacuumColliderEvents;

class TreeVacuumEnemyAIBase : public TreeEnemyAIBase {
public:
    std::string vacuumSound;
    Ref<VacuumColliderEvents> colliders;
    // An attack has begun since the last return to idle.
    bool isAttack = false;

    void Vacuum();
    void Attack();
    void Idle();
    void EatPlayer();
    void GiveEscapeBonus();

    // The tree has one pending return to idle: a new one replaces it, a returning head cancels it.
    void ScheduleIdle(float delay);
    void CancelIdle();

private:
    Routine EscapeBonus();

    RoutineHandle idleTimer_;
};

}  // namespace skyrun
