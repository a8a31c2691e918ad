#pragma once
// Switches the vacuum tree's zones from its animations (and from the tree's return to idle):
// the aim zone while idle, the vacuum zone while it sucks, the mouth during its bite.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class GameObject;

class VacuumColliderEvents : public Component {
public:
    Ref<GameObject> vacuumCollider;
    Ref<GameObject> toAimCollider;
    Ref<GameObject> eatCollider;

    void Awake() override;
    void TrunONVacuumCollider();
    void TrunONEatCollider();
    void TurnOnAimCollider();
    void TurnOffAllColliders();
    void TrunOffVacuumCollider();
};

}  // namespace skyrun
