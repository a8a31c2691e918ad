#pragma once
// One zone of the vacuum tree: the aim zone, the vacuum zone or the mouth.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"

namespace skyrun {

class PlayerControllerBase;
class TreeVacuumEnemyAIBase;

class TreeVacuumColliderDetection : public Component {
public:
    enum class TriggerType : std::int32_t { Aim = 0, Vacuum = 1, Eat = 2 };

    TriggerType triggerType = TriggerType::Aim;
    Ref<TreeVacuumEnemyAIBase> tree;

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    // Switched off with the head inside: the head has left this zone.
    void OnDisable() override;

    void Vacuum();
    void Attack();
    // The head is inside this zone.
    bool headInside() const;

private:
    void PlayerEntered(PlayerControllerBase& head);
    void PlayerLeft();

    Ref<PlayerControllerBase> inside_;
    RoutineHandle pendingVacuum_;
    RoutineHandle pendingAttack_;
};

}  // namespace skyrun
