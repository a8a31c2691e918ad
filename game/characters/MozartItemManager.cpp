/*
 * Gives each kind of item Mozart can wear the scene object it hangs on and leaves the dressing to
 * the base class: the overrides only pass PointOf on to DressAll, Attach or Detach. A kind without
 * a case yields null.
 */
#include "game/characters/MozartItemManager.h"

#include "engine/scene/GameObject.h"

namespace skyrun {

GameObject* MozartItemManager::PointOf(const CharacterItemManagerBase& self, ItemTypes type) {
    // The cast is unchecked, so PointOf may only be handed a manager of this very class; the
    // overrides below pass it to their own base.
    const auto& me = static_cast<const MozartItemManager&>(self);
    switch (type) {
        case ItemTypes::OutFit:
            return me.outFitTransform.Get();
        case ItemTypes::Hat:
            return me.hatTransform.Get();
        case ItemTypes::Glass:
            return me.glassesTransform.Get();
        case ItemTypes::Hair:
            return me.hairTransform.Get();
        default:
            return nullptr;
    }
}

void MozartItemManager::AssignItems() {
    DressAll(&PointOf, true);
}

void MozartItemManager::AssignItem(const ItemClass& item) {
    Attach(&PointOf, item);
}

void MozartItemManager::UnAssignItem(const ItemClass& item) {
    Detach(&PointOf, item);
}

}  // namespace skyrun
