/*
 * Switches Yokozu's items on and off, both in the saved data and on the toggles. A button press
 * asks for the opposite of the toggle's current state; the request passes the lock check, is
 * saved, clears the item's group through the shared toggle list and only then shows on this
 * toggle.
 */
#include "game/characters/YokozuItemSelection.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace skyrun {

namespace {

struct YokozuItem {
    const char* name;
    YokozuItemType type;
};

// The position in this table is the item index callers pass, so 9 means Hat01; a row inserted
// earlier would shift it.
constexpr std::array<YokozuItem, 11> kItems{{
    {"Glasses01", YokozuItemType::Glass},
    {"Mustache01", YokozuItemType::Moustache},
    {"Mustache02", YokozuItemType::Moustache},
    {"Hair01", YokozuItemType::Hair_Hat},
    {"Hair02", YokozuItemType::Hair_Hat},
    {"Hair03", YokozuItemType::Hair_Hat},
    {"Hair04", YokozuItemType::Hair_Hat},
    {"Hair05", YokozuItemType::Hair_Hat},
    {"Hair06", YokozuItemType::Hair_Hat},
    {"Hat01", YokozuItemType::Hair_Hat},
    {"Hat02", YokozuItemType::Hair_Hat},
}};

}  // namespace

void YokozuItemSelection::Start() {
    // The list is static and shared, so without clearing it each starting toggle would add the
    // whole scene's toggles again.
    yokozuItems.clear();
    for (YokozuItemSelection* toggle :
         gameObject().world().FindObjectsOfType<YokozuItemSelection>())
        yokozuItems.emplace_back(toggle);
    ItemSelectionToggle::Start();
}

void YokozuItemSelection::ToggleItem(int itemIndex) {
    AssignItem(itemIndex, !buttonIsOn);
}

void YokozuItemSelection::AssignItem(int itemIndex, bool isAssigned) {
    if (itemIndex >= 0 && itemIndex < static_cast<int>(kItems.size())) {
        const YokozuItem& item = kItems[static_cast<std::size_t>(itemIndex)];
        // Wearing also unlocks in the saved data: a locked item must be paid for first.
        if (isAssigned && !Saved().LoadUnLockedItem(kOwner, item.name)) {
            Log::Warning(std::string("Yokozu's \"") + item.name +
                         "\" is locked; its toggle stays off");
            return;
        }
        Saved().SaveAssignedItem(kOwner, item.name, isAssigned);
        // The loop behind this call does not skip the current toggle, so the new state is shown
        // after it and not before.
        TurnOffOtherItems(item.type);
    }
    ShowOn(isAssigned);
}

void YokozuItemSelection::TurnOffOtherItems(YokozuItemType type) {
    for (const Ref<YokozuItemSelection>& ref : yokozuItems)
        if (YokozuItemSelection* toggle = ref.Get(); toggle && toggle->itemType == type)
            toggle->TurnOffToggle();
}

void YokozuItemSelection::TurnOffToggle() {
    if (!buttonIsOn) return;
    ShowOn(false);
    Saved().SaveAssignedItem(kOwner, itemName, false);
}

}  // namespace skyrun
