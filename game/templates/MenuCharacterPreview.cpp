/*
 * Assembles the main menu's character preview from the character screen's own components, with an
 * item manager and a selection manager on one holder object under the parent.
 */
#include "game/templates/MenuCharacterPreview.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/characters/ItemCatalogue.h"
#include "game/characters/ItemManager.h"
#include "game/characters/ItemSelectionManager.h"
#include "game/templates/CharacterDressing.h"

namespace skyrun {

ItemSelectionManager* MenuCharacterPreview::Build(GameObject& parent) {
    // Robot's template stands for the whole set: if it is missing, all are registered first, since
    // the loop below looks each one up.
    if (!Template::Find(CharacterDressing::ModelName(CharacterNames::Robot)))
        CharacterDressing::Register();
    GameObject* holder =
        parent.world().CreateObject("Character Preview Screen", &parent.transform());
    auto* items = holder->AddComponent<ItemManager>();
    items->characterItems = ItemCatalogue::Build();
    auto* preview = holder->AddComponent<ItemSelectionManager>();
    preview->mainMenu = true;
    preview->itemManager = items;
    preview->modelParent = &parent;
    // The index is cast to CharacterNames, so the slots follow that enumeration's values from 0.
    for (int index = 0; index < kCharacterCount; ++index)
        preview->playerTemplates[static_cast<std::size_t>(index)] =
            Template::Find(CharacterDressing::ModelName(static_cast<CharacterNames>(index)));
    return preview;
}

}  // namespace skyrun
