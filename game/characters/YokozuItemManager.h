#pragma once
// Where Yokozu's items sit on the head; in the arena it dresses by the player's character name.
#include "engine/core/Ref.h"
#include "game/characters/CharacterItemManagerBase.h"

namespace skyrun {

class GameObject;

class YokozuItemManager : public CharacterItemManagerBase {
public:
    Ref<GameObject> hairTransform;
    Ref<GameObject> glassesTransform;
    Ref<GameObject> moustacheTransform;

    void AssignItems() override;
    void AssignItem(const ItemClass& item) override;
    void UnAssignItem(const ItemClass& item) override;

private:
    static GameObject* PointOf(const CharacterItemManagerBase& self, ItemTypes type);
};

}  // namespace skyrun
