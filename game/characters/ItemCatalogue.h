#pragma once
// The cosmetic catalogue of all nine characters: every item's name, kind, piece and icon.
#include <string>
#include <string_view>
#include <vector>

#include "game/characters/CharacterItems.h"

namespace skyrun {

class ItemCatalogue {
public:
    // Every character's items in character order; each item's kind is one its character's
    // item manager has an attachment point for.
    static std::vector<CharacterItems> Build();
    // The art of an item piece: items/<character>/<item name>, lower case, spaces as '_'.
    static std::string ArtName(CharacterNames owner, std::string_view itemName);
    // The art of an item's icon: the piece's art name followed by "_icon".
    static std::string IconName(CharacterNames owner, std::string_view itemName);
};

}  // namespace skyrun
