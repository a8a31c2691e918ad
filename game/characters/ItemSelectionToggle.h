#pragma once
// A small button showing whether one named item of a character is worn: green while it is.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/characters/ItemToggleTypes.h"
#include "game/common/CharacterNames.h"
#include "game/save/DataStorage.h"

namespace skyrun {

template <typename ItemType, CharacterNames Owner>
class ItemSelectionToggle : public Component {
public:
    static constexpr CharacterNames kOwner = Owner;

    ItemType itemType{};
    std::string itemName;
    Ref<Button> button;
    bool buttonIsOn = false;
    // The item's picture: hidden while the item is locked, so its scratch card keeps the
    // surprise.
    Ref<GameObject> picture;

    void Start() override { Refresh(); }
    // The screen shows a character's toggles again after its items changed: read them afresh.
    void OnEnable() override { Refresh(); }
    // Green while the item is worn; only an unlocked item's toggle takes taps.
    void Refresh() {
        ShowOn(Saved().LoadAssignedItem(Owner, itemName));
        // A locked item is unlocked on the scratch card, never by a toggle.
        const bool unlocked = Saved().LoadUnLockedItem(Owner, itemName);
        if (Button* target = button.Get()) target->SetInteractable(unlocked);
        if (GameObject* shown = picture.Get()) shown->SetActive(unlocked);
    }

protected:
    void ShowOn(bool on) {
        buttonIsOn = on;
        if (Button* target = button.Get())
            if (auto* image = target->gameObject().template GetComponent<Image>())
                image->color = on ? Color::FromHex("#7BC96F") : Color::White();
    }
};

using AlienItemSelection = ItemSelectionToggle<AlienItemType, CharacterNames::Alien>;
using AngelItemSelection = ItemSelectionToggle<AngelItemType, CharacterNames::Angel>;
using CezarItemSelection = ItemSelectionToggle<CezarItemType, CharacterNames::Cezar>;
using MozartItemSelection = ItemSelectionToggle<MozartItemType, CharacterNames::Mozart>;
using RobotItemSelection = ItemSelectionToggle<RobotItemType, CharacterNames::Robot>;
using VampireItemSelection = ItemSelectionToggle<VampireItemType, CharacterNames::Vampire>;
using VikingItemSelection = ItemSelectionToggle<VikingItemType, CharacterNames::Viking>;

}  // namespace skyrun
