#pragma once
// The main menu's picture of the chosen character: the character screen in its reduced form,
// showing that character dressed as saved, smaller, without follower, item grid or sound.
namespace skyrun {

class GameObject;
class ItemSelectionManager;

class MenuCharacterPreview {
public:
    // Builds the reduced character screen under `parent`. The character stands at the parent's
    // origin at ItemSelectionManager::kMenuScale of its size (times the parent's own scale).
    static ItemSelectionManager* Build(GameObject& parent);
};

}  // namespace skyrun
