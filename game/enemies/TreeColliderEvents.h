#pragma once
// Switches the man-eating tree's zones from its animations: the wake-up ring while it sleeps,
// the attack reach while it is awake, the mouth during a bite.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class GameObject;

class TreeColliderEvents : public Component {
public:
    Ref<GameObject> WakeUpCollider;
    Ref<GameObject> AttackCollider;
    Ref<GameObject> EatingCollider;

    void Awake() override;
    void TrunONWakeUpCollider();
    void TrunONAttackCollider();
    void TrunONEatingCollider();
    void TrunOffColliders();
};

}  // namespace skyrun
