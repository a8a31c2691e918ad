#pragma once
// One cosmetic item of a character's catalogue, with its last read unlock and worn states.
#include <string>

#include "engine/scene/Template.h"
#include "game/characters/ItemTypes.h"
#include "game/common/CharacterNames.h"

namespace skyrun {

struct ItemClass {
    // The item's identity in the saved-data keys, unique within one character.
    std::string itemName;
    ItemTypes itemType = ItemTypes::Hat;
    // The piece put on the head while worn.
    Template itemTemplate;
    std::string itemIconSprite;
    // Not read by any rule: unlocking costs the item manager's eraser price.
    float Price = 0.0f;
    bool assigned = false;
    bool unlocked = false;
    // A worn necessary item is only ever replaced, never simply taken off.
    bool isNecessary = false;

    // Reads the worn state of this item of `ownerName` into `assigned` and returns it.
    bool IsAssigned(CharacterNames ownerName);
    // Reads the unlock state of this item of `ownerName` into `unlocked` and returns it.
    bool IsUnLocked(CharacterNames ownerName);
};

}  // namespace skyrun
