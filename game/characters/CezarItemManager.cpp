/*
 * Gives the base class the points on Cezar's head where its four kinds of item hang, for dressing,
 * adding and removing pieces.
 */
#include "game/characters/CezarItemManager.h"

#include "engine/scene/GameObject.h"

namespace skyrun {

GameObject* CezarItemManager::PointOf(const CharacterItemManagerBase& self, ItemTypes type) {
    const auto& me = static_cast<const CezarItemManager&>(self);
    switch (type) {
        case ItemTypes::HeadBand:
            return me.headBandTransform.Get();
        case ItemTypes::Glass:
            return me.glassesTransform.Get();
        case ItemTypes::OutFit:
            return me.outFitTransform.Get();
        case ItemTypes::Cape:
            return me.capeTransform.Get();
        default:
            return nullptr;
    }
}

void CezarItemManager::AssignItems() {
    // With false the worn items are looked up under myName even when a player controller is
    // present, so myName must be set before Start runs.
    DressAll(&PointOf, false);
}

void CezarItemManager::AssignItem(const ItemClass& item) {
    Attach(&PointOf, item);
}

void CezarItemManager::UnAssignItem(const ItemClass& item) {
    Detach(&PointOf, item);
}

}  // namespace skyrun
