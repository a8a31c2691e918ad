#pragma once
// Where Robot's items sit on the head; in the arena it dresses by its own name.
#include "engine/core/Ref.h"
#include "game/characters/CharacterItemManagerBase.h"

namespace skyrun {

class GameObject;

class RobotItemManager : public CharacterItemManagerBase {
public:
    Ref<GameObject> hatTransform;
    Ref<GameObject> costumeTransform;
    Ref<GameObject> glassTransform;

    void AssignItems() override;
    void AssignItem(const ItemClass& item) override;
    void UnAssignItem(const ItemClass& item) override;

private:
    static GameObject* PointOf(const CharacterItemManagerBase& self, ItemTypes type);
};

}  // namespace skyrun
