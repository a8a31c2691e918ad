#pragma once
// The character the game-over panel points at, handed to the character screen across the
// scene change: that screen opens on it while the flag is set, and clears it.
#include "game/common/CharacterNames.h"

namespace skyrun {

struct CharacterHandOver {
    static inline CharacterNames lastAvailableCharacter = CharacterNames::Alien;
    static inline bool showLastAvailableCharacter = false;
};

}  // namespace skyrun
