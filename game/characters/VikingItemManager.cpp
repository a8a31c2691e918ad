/*
 * Gives each kind of item Viking can wear the scene object it hangs on, and hands that lookup to
 * the base class for dressing, attaching and detaching. A hat and its add-on are separate kinds
 * with separate places, so neither takes the other's.
 */
#include "game/characters/VikingItemManager.h"

#include "engine/scene/GameObject.h"

namespace skyrun {

GameObject* VikingItemManager::PointOf(const CharacterItemManagerBase& self, ItemTypes type) {
    // The cast is unchecked: self must be a VikingItemManager, which holds as long as PointOf is
    // only passed on from this class.
    const auto& me = static_cast<const VikingItemManager&>(self);
    switch (type) {
        case ItemTypes::Hat:
            return me.hatTransform.Get();
        case ItemTypes::HatAddOn:
            return me.hatAddOnTransform.Get();
        case ItemTypes::Beard:
            return me.beardsTransform.Get();
        case ItemTypes::Hair:
            return me.hairTransform.Get();
        case ItemTypes::mustache:
            return me.mustacheTransform.Get();
        default:
            return nullptr;
    }
}

void VikingItemManager::AssignItems() {
    DressAll(&PointOf, true);
}

void VikingItemManager::AssignItem(const ItemClass& item) {
    Attach(&PointOf, item);
}

void VikingItemManager::UnAssignItem(const ItemClass& item) {
    Detach(&PointOf, item);
}

}  // namespace skyrun
