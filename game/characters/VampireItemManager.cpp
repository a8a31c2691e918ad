/*
 * Gives each kind of item Vampire can wear the scene object it hangs on and leaves the dressing to
 * the base class, which receives PointOf from each override. A new kind needs a case here, or it
 * gets null for its place.
 */
#include "game/characters/VampireItemManager.h"

#include "engine/scene/GameObject.h"

namespace skyrun {

GameObject* VampireItemManager::PointOf(const CharacterItemManagerBase& self, ItemTypes type) {
    // PointOf is static so that it can be passed as a plain function pointer; self must therefore
    // be a VampireItemManager, as the cast does not check.
    const auto& me = static_cast<const VampireItemManager&>(self);
    switch (type) {
        case ItemTypes::Hat:
            return me.hatsTransform.Get();
        case ItemTypes::Ear:
            return me.earsTransform.Get();
        case ItemTypes::Glass:
            return me.glassesTransform.Get();
        case ItemTypes::Cape:
            return me.capeTransform.Get();
        case ItemTypes::BowTie:
            return me.bowTieTransform.Get();
        default:
            return nullptr;
    }
}

void VampireItemManager::AssignItems() {
    DressAll(&PointOf, true);
}

void VampireItemManager::AssignItem(const ItemClass& item) {
    Attach(&PointOf, item);
}

void VampireItemManager::UnAssignItem(const ItemClass& item) {
    Detach(&PointOf, item);
}

}  // namespace skyrun
