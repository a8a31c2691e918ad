#pragma once
// One zone of the man-eating tree: the wake-up ring, the attack reach or the mouth. It tells
// its tree when the head (or, at the mouth, a soldier) comes and goes.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"

namespace skyrun {

class EnemyAIBase;
class PlayerControllerBase;
class TreeCannibalEnemyAI;

class TreeCannibalCollisionDetection : public Component {
public:
    enum class TriggerType : std::int32_t { Wakeup = 0, Attack = 1, Eat = 2 };

    TriggerType triggerType = TriggerType::Wakeup;
    Ref<TreeCannibalEnemyAI> tree;
    bool isEating = false;

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    // Switched off with the head inside: the head has left this zone.
    void OnDisable() override;

    void WakeUp();
    void Attack();

private:
    void PlayerEntered(PlayerControllerBase& head);
    void PlayerLeft();
    void EnemyEntered(EnemyAIBase& enemy);

    Ref<PlayerControllerBase> inside_;
    RoutineHandle pendingWakeUp_;
    RoutineHandle pendingAttack_;
    RoutineHandle stopEating_;
};

}  // namespace skyrun
