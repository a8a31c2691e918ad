#include "game/arena/SelectedCharacter.h"

#include <string>

#include "engine/core/Log.h"
#include "game/economy/DataStorage.h"

namespace skyrun {

CharacterNames SelectedCharacter::Owned() {
    const auto stored = static_cast<CharacterNames>(DataStorage::LoadSelectedCharacter());
    if (stored == CharacterNames::Robot || DataStorage::IsCharacterPurchased(stored)) return stored;
    Log::Warning("selected character " + std::to_string(static_cast<int>(stored)) +
                 " is not owned; showing the Robot");
    return CharacterNames::Robot;
}

}  // namespace skyrun
