/*
 * Gives hair, glasses and moustaches their places on Yokozu and hands that lookup to the base
 * class, which does the dressing. Every other kind yields null, ItemTypes::Hat included.
 */
#include "game/characters/YokozuItemManager.h"

#include "engine/scene/GameObject.h"

namespace skyrun {

GameObject* YokozuItemManager::PointOf(const CharacterItemManagerBase& self, ItemTypes type) {
    // The cast is unchecked, so self must be a YokozuItemManager.
    const auto& me = static_cast<const YokozuItemManager&>(self);
    switch (type) {
        case ItemTypes::Hair:
            return me.hairTransform.Get();
        case ItemTypes::Glass:
            return me.glassesTransform.Get();
        case ItemTypes::mustache:
            return me.moustacheTransform.Get();
        default:
            return nullptr;
    }
}

void YokozuItemManager::AssignItems() {
    DressAll(&PointOf, true);
}

void YokozuItemManager::AssignItem(const ItemClass& item) {
    Attach(&PointOf, item);
}

void YokozuItemManager::UnAssignItem(const ItemClass& item) {
    Detach(&PointOf, item);
}

}  // namespace skyrun
