#pragma once
// The character to show and play: the stored choice when the player owns it, else the Robot,
// which every player starts with. Damaged saved data (a number out of range, a character not
// bought, no choice at all) never hands out a character not bought.
#include "game/common/CharacterNames.h"

namespace skyrun {

class SelectedCharacter {
public:
    static CharacterNames Owned();
};

}  // namespace skyrun
