#pragma once
// Builders of the character screen's cards (a price side and a picture side that flip) and of
// the scratch-card icon of the item grid.
#include "engine/scene/Template.h"
#include "game/common/CharacterNames.h"
#include "game/common/FollowerNames.h"

namespace skyrun {

class CharacterCardScript;
class FollowerCardScript;
class GameObject;
class ItemSelectionManager;

class SelectionCards {
public:
    static constexpr float kCardWidth = 320.0f;
    // Tall enough for two stat rows and a two-line hint at a size a phone shows readably.
    static constexpr float kCardHeight = 540.0f;
    static constexpr float kCardGap = 40.0f;
    static constexpr float kIconSize = 140.0f;

    // The card of `character` inside `list` at slot `slot` of `slots`.
    static CharacterCardScript* AddCharacterCard(GameObject& list, CharacterNames character,
                                                 int slot, int slots, ItemSelectionManager& screen);
    static FollowerCardScript* AddFollowerCard(GameObject& list, FollowerNames follower, int slot,
                                               int slots, ItemSelectionManager& screen);
    // The item grid's icon: picture, worn mark, scratch overlay, eraser and video mark.
    static Template ItemIcon();
};

}  // namespace skyrun
