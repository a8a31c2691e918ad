#include "game/characters/ItemClass.h"

#include "game/save/DataStorage.h"

namespace skyrun {

bool ItemClass::IsAssigned(CharacterNames ownerName) {
    assigned = DataStorage::LoadAssignedItem(ownerName, itemName);
    return assigned;
}

bool ItemClass::IsUnLocked(CharacterNames ownerName) {
    unlocked = DataStorage::LoadUnLockedItem(ownerName, itemName);
    return unlocked;
}

}  // namespace skyrun
