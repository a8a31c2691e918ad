#include "game/arena/SelectedCharacter.h"

#include <string>

#include "engine/core/Log.h"
#include "game/save/DataStorage.h"

namespace skyrun {

CharacterNames SelectedCharacter::Owned() {
    constexpr auto kRobot = static_cast<int>(CharacterNames::Robot);
    // Read as stored: the facade turns a number out of range into Alien, which may be owned.
    const int stored = Saved().LoadSelectedCharacterAsStored();
    const auto character = static_cast<CharacterNames>(stored);
    if (stored == kRobot) return CharacterNames::Robot;
    if (stored >= 0 && stored < kCharacterCount && Saved().IsCharacterPurchased(character))
        return character;
    Log::Warning("selected character " + std::to_string(stored) +
                 " is not one the player owns; showing the Robot");
    return CharacterNames::Robot;
}

}  // namespace skyrun
