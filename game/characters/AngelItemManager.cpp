/*
 * Supplies Angel's item points, for three kinds of item, to the base class routines that create
 * and remove the pieces.
 */
#include "game/characters/AngelItemManager.h"

#include "engine/scene/GameObject.h"

namespace skyrun {

GameObject* AngelItemManager::PointOf(const CharacterItemManagerBase& self, ItemTypes type) {
    // The cast holds because the base class passes its own object to the lookup it was given, and
    // these overrides run on an AngelItemManager.
    const auto& me = static_cast<const AngelItemManager&>(self);
    switch (type) {
        case ItemTypes::Hair:
            return me.hairTransform.Get();
        case ItemTypes::Glass:
            return me.glassesTransform.Get();
        case ItemTypes::Halo:
            return me.haloTransform.Get();
        default:
            return nullptr;
    }
}

void AngelItemManager::AssignItems() {
    DressAll(&PointOf, false);
}

void AngelItemManager::AssignItem(const ItemClass& item) {
    Attach(&PointOf, item);
}

void AngelItemManager::UnAssignItem(const ItemClass& item) {
    Detach(&PointOf, item);
}

}  // namespace skyrun
