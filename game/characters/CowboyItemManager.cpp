/*
 * Tells the base class where Cowboy's outfit, bow tie and hat hang, so that the shared routines
 * can create and remove the pieces.
 */
#include "game/characters/CowboyItemManager.h"

#include "engine/scene/GameObject.h"

namespace skyrun {

GameObject* CowboyItemManager::PointOf(const CharacterItemManagerBase& self, ItemTypes type) {
    const auto& me = static_cast<const CowboyItemManager&>(self);
    switch (type) {
        case ItemTypes::OutFit:
            return me.outFitTransform.Get();
        // Bow ties hang on the sticker point; the kind and the field differ in name but belong
        // together.
        case ItemTypes::BowTie:
            return me.stickerTransform.Get();
        case ItemTypes::Hat:
            return me.hatTransform.Get();
        default:
            return nullptr;
    }
}

void CowboyItemManager::AssignItems() {
    DressAll(&PointOf, false);
}

void CowboyItemManager::AssignItem(const ItemClass& item) {
    Attach(&PointOf, item);
}

void CowboyItemManager::UnAssignItem(const ItemClass& item) {
    Detach(&PointOf, item);
}

}  // namespace skyrun
