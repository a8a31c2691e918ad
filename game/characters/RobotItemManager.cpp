/*
 * Gives each kind of item Robot can wear the scene object it hangs on; the overrides pass that
 * lookup to the base class, which does the dressing. Costumes come under the OutFit kind.
 */
#include "game/characters/RobotItemManager.h"

#include "engine/scene/GameObject.h"

namespace skyrun {

GameObject* RobotItemManager::PointOf(const CharacterItemManagerBase& self, ItemTypes type) {
    const auto& me = static_cast<const RobotItemManager&>(self);
    switch (type) {
        case ItemTypes::Hat:
            return me.hatTransform.Get();
        case ItemTypes::OutFit:
            return me.costumeTransform.Get();
        case ItemTypes::Glass:
            return me.glassTransform.Get();
        default:
            return nullptr;
    }
}

void RobotItemManager::AssignItems() {
    // The flag is false so that Robot dresses by its own name in the arena; the Mozart, Vampire,
    // Viking and Yokozu managers pass true.
    DressAll(&PointOf, false);
}

void RobotItemManager::AssignItem(const ItemClass& item) {
    Attach(&PointOf, item);
}

void RobotItemManager::UnAssignItem(const ItemClass& item) {
    Detach(&PointOf, item);
}

}  // namespace skyrun
