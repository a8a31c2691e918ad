/*
 * Rereads an item's worn and unlocked states from the saved data on each call, keyed by owner and
 * item name, and keeps the answer in its fields.
 */
#include "game/characters/ItemClass.h"

#include "game/save/DataStorage.h"

namespace skyrun {

bool ItemClass::IsAssigned(CharacterNames ownerName) {
    assigned = Saved().LoadAssignedItem(ownerName, itemName);
    return assigned;
}

bool ItemClass::IsUnLocked(CharacterNames ownerName) {
    unlocked = Saved().LoadUnLockedItem(ownerName, itemName);
    return unlocked;
}

}  // namespace skyrun
