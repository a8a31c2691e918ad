#pragma once
// Yokozu's item toggles also switch items: turning one on turns off the others of its group.
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/ItemSelectionToggle.h"

namespace skyrun {

class YokozuItemSelection : public ItemSelectionToggle<YokozuItemType, CharacterNames::Yokozu> {
public:
    // Every Yokozu toggle of the scene, gathered when a toggle starts.
    static inline std::vector<Ref<YokozuItemSelection>> yokozuItems;

    void Start() override;
    // The button: switches item `itemIndex` to the other state.
    void ToggleItem(int itemIndex);
    // Marks item `itemIndex` (0 to 10) worn or not and turns off its group's other toggles.
    void AssignItem(int itemIndex, bool isAssigned);
    void TurnOffOtherItems(YokozuItemType type);
    void TurnOffToggle();
};

}  // namespace skyrun
