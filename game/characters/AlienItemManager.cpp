/*
 * Maps the kinds of item Alien wears to points on its head. The base class does the dressing
 * through PointOf, so one lookup serves both putting on and taking off.
 */
#include "game/characters/AlienItemManager.h"

#include "engine/scene/GameObject.h"

namespace skyrun {

GameObject* AlienItemManager::PointOf(const CharacterItemManagerBase& self, ItemTypes type) {
    const auto& me = static_cast<const AlienItemManager&>(self);
    switch (type) {
        case ItemTypes::SingleAnten:
            return me.singleAntenTransform.Get();
        case ItemTypes::DoubleAnten:
            return me.doubleAntenTransform.Get();
        case ItemTypes::Hair:
            return me.hairTransform.Get();
        case ItemTypes::AlienShip:
            return me.alienShipTransform.Get();
        case ItemTypes::OutFit:
            return me.outFitTransform.Get();
        // A null answer makes Attach log a warning and leave the item off, while Detach just
        // returns.
        default:
            return nullptr;
    }
}

void AlienItemManager::AssignItems() {
    DressAll(&PointOf, false);
}

void AlienItemManager::AssignItem(const ItemClass& item) {
    Attach(&PointOf, item);
}

void AlienItemManager::UnAssignItem(const ItemClass& item) {
    Detach(&PointOf, item);
}

}  // namespace skyrun
