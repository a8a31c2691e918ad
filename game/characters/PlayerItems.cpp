/*
 * Instantiates the saved accessory choice once at start, under the configured parent or, without
 * one, under this object's own transform.
 */
#include "game/characters/PlayerItems.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/save/DataStorage.h"

namespace skyrun {

void PlayerItems::Start() {
    selectedTopAccessoryIndex = Saved().LoadSelectedTopAccessory();
    // An empty list rejects every index, 0 included, so the cast used for indexing below never
    // sees a negative or too large number.
    if (selectedTopAccessoryIndex < 0 ||
        selectedTopAccessoryIndex >= static_cast<int>(topAccessories.size())) {
        // Damaged or outdated saved data: show nothing rather than read past the list.
        Log::Warning("no top accessory " + std::to_string(selectedTopAccessoryIndex));
        return;
    }
    GameObject* parent = topAccessoriesParent.Get();
    Instantiate(topAccessories[static_cast<std::size_t>(selectedTopAccessoryIndex)],
                parent ? &parent->transform() : &transform());
}

void PlayerItems::SelectTopAccessory(int index) {
    Saved().SaveSelectedTopAccessory(index);
}

}  // namespace skyrun
