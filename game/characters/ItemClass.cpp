/*
 * Refreshes an item's worn and unlock flags from the saved data, looked up by owner and item name,
 * on each call.
 */
#include "game/characters/ItemClass.h"

#include "game/economy/DataStorage.h"

namespace skyrun {

bool ItemClass::IsAssigned(CharacterNames ownerName) {
    assigned = DataStorage::LoadAssignedItem(ownerName, itemName);
    return assigned;
}

bool ItemClass::IsUnLocked(CharacterNames ownerName) {
    locked = DataStorage::LoadUnLockedItem(ownerName, itemName);
    return locked;
}

}  // namespace skyrun
