#pragma once
// Gives a character its item manager with the attachment points where its items sit, for the
// arena's heads and the character screen's models.
#include <string>

#include "game/common/CharacterNames.h"

namespace skyrun {

class CharacterItemManagerBase;
class GameObject;

class CharacterDressing {
public:
    // Replaces a plain item manager on `root` by `character`'s own, with its attachment points
    // under the head's "Body" (or `root` when it has none).
    static CharacterItemManagerBase* Equip(GameObject& root, CharacterNames character);
    // The template names of the arena's dressed head and of the screens' model.
    static std::string DressedName(CharacterNames character);
    static std::string ModelName(CharacterNames character);
    // Registers both kinds for all nine characters. A head whose template is not registered
    // yet plays as the Robot's drawing under its own name.
    static void Register();
};

}  // namespace skyrun
