/*
 * Fills a character's card and keeps exactly this card marked when its character is chosen. Start
 * sets what stays fixed, such as name, price and bars, while OnEnable reads the saved purchase and
 * selection anew each time the card appears. Purchase ends in Select, which saves the choice, may
 * respawn the model, and unmarks the other cards in the world.
 */
#include "game/characters/CharacterCardScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/SelectedCharacter.h"
#include "game/characters/ItemSelectionManager.h"
#include "game/common/EnumNames.h"
#include "game/economy/StoreProducts.h"
#include "game/save/DataStorage.h"
#include "game/session/GameSession.h"

namespace skyrun {

void CharacterCardScript::Start() {
    const std::string nameKey = "Character Names/" + EnumName(characterName);
    if (Text* label = characterNameText.Get()) label->SetPhrase(nameKey);
    ShowPrice(StoreProducts::GetCharacterPrice(characterName));
    if (Image* bar = speedFillImage.Get()) bar->SetFillAmount(speedParameter);
    if (Image* bar = healthFillImage.Get()) bar->SetFillAmount(healthParameter);
    if (Image* picture = characterImage.Get()) picture->SetSprite(characterSprite);
}

bool CharacterCardScript::IsHandOverTarget() const {
    return Session().showLastAvailableCharacter &&
           Session().lastAvailableCharacter == characterName;
}

void CharacterCardScript::OnEnable() {
    const bool purchased = Saved().IsCharacterPurchased(characterName);
    ShowPurchased(purchased);
    // A hand-over target is flipped like a bought card even before it is purchased.
    Flip(purchased || IsHandOverTarget());
    // The card of the character shown, which damaged data may have turned into the Robot.
    if (SelectedCharacter::Owned() == characterName) {
        // False restores the mark without spawning the model or closing the list that is just
        // opening.
        Select(false);
        // During a hand-over the selected card leaves the scroll position alone. Cards are enabled
        // one by one, so otherwise the last of the two would win.
        if (!Session().showLastAvailableCharacter && itemSelectionManager)
            itemSelectionManager->SetScrollViewPosition(horizontalPosition);
    } else {
        UnSelect();
    }
    if (IsHandOverTarget() && itemSelectionManager)
        itemSelectionManager->SetScrollViewPosition(horizontalPosition);
}

void CharacterCardScript::Purchase() {
    ItemSelectionManager* screen = itemSelectionManager.Get();
    // A refused purchase returns here, before the card changes or the choice is saved.
    if (!screen || !screen->PurchaseCharacter(characterName, price)) return;
    ShowPurchased(true);
    Select(true);
    screen->UpdateCurrencyBalances(CurrencyName::KiroCoin);
}

void CharacterCardScript::Select(bool needToSpawn) {
    Saved().SaveSelectedCharacter(characterName);
    if (needToSpawn)
        if (ItemSelectionManager* screen = itemSelectionManager.Get()) {
            screen->SpawnPlayer(true);
            screen->HideCharacterSelectionList();
        }
    // The search finds this card too, so it is skipped and marked last.
    for (CharacterCardScript* other : gameObject().world().FindObjectsOfType<CharacterCardScript>())
        if (other != this) other->UnSelect();
    ShowSelected();
}

}  // namespace skyrun
