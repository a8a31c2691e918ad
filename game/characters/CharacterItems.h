#pragma once
// The cosmetic items of one character, in catalogue order.
#include <vector>

#include "game/characters/ItemClass.h"
#include "game/common/CharacterNames.h"

namespace skyrun {

struct CharacterItems {
    CharacterNames ownerName = CharacterNames::Robot;
    std::vector<ItemClass> itemList;
};

}  // namespace skyrun
