#pragma once
// The row of small item toggles under the character on the character screen: one per item of
// that character's catalogue, green while the item is worn. Yokozu's also switch items.
#include "game/common/CharacterNames.h"

namespace skyrun {

class GameObject;
class ItemSelectionManager;

class ItemToggleBar {
public:
    static constexpr float kToggleSize = 120.0f;
    static constexpr float kStep = 128.0f;
    static constexpr int kColumns = 7;

    // The bar of `character` inside `parent`, inactive; nullptr for a character without toggles.
    static GameObject* Build(GameObject& parent, CharacterNames character,
                             ItemSelectionManager& screen);
};

}  // namespace skyrun
