#pragma once
// Where Cowboy's items sit on the head; in the arena it dresses by its own name.
#include "engine/core/Ref.h"
#include "game/characters/CharacterItemManagerBase.h"

namespace skyrun {

class GameObject;

class CowboyItemManager : public CharacterItemManagerBase {
public:
    Ref<GameObject> outFitTransform;
    Ref<GameObject> stickerTransform;
    Ref<GameObject> hatTransform;

    void AssignItems() override;
    void AssignItem(const ItemClass& item) override;
    void UnAssignItem(const ItemClass& item) override;

private:
    static GameObject* PointOf(const CharacterItemManagerBase& self, ItemTypes type);
};

}  // namespace skyrun
