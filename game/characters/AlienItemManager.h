#pragma once
// Where Alien's items sit on the head; in the arena it dresses by its own name.
#include "engine/core/Ref.h"
#include "game/characters/CharacterItemManagerBase.h"

namespace skyrun {

class GameObject;

class AlienItemManager : public CharacterItemManagerBase {
public:
    Ref<GameObject> singleAntenTransform;
    Ref<GameObject> doubleAntenTransform;
    Ref<GameObject> hairTransform;
    Ref<GameObject> alienShipTransform;
    Ref<GameObject> outFitTransform;

    void AssignItems() override;
    void AssignItem(const ItemClass& item) override;
    void UnAssignItem(const ItemClass& item) override;

private:
    static GameObject* PointOf(const CharacterItemManagerBase& self, ItemTypes type);
};

}  // namespace skyrun
