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
#include "game/economy/DataStorage.h"

namespace skyrun {

template <typename ItemType, CharacterNames Owner>
class ItemSelectionToggle : public Component {
public:
    static constexpr CharacterNames kOwner = Owner;

    ItemType itemType{};
    std::string itemName;
    Ref<Button> button;
    bool buttonIsOn = false;

    void Start() override {
        if (DataStorage::LoadAssignedItem(Owner, itemName)) ShowOn(true);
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
