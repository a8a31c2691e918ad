/*
 * Fills a follower's card and keeps its mark in step with the saved selection. Start sets the
 * name, description and price once, and OnEnable rereads purchase and selection whenever the card
 * appears. Purchase goes through the screen and, once paid, selects the follower, which unmarks
 * the other follower cards.
 */
#include "game/characters/FollowerCardScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/arena/FollowerController.h"
#include "game/characters/ItemSelectionManager.h"
#include "game/economy/StoreProducts.h"
#include "game/save/DataStorage.h"
#include "game/services/PluginManager.h"

namespace skyrun {

void FollowerCardScript::Start() {
    const std::string nameKey =
        "Item Selection/Follower Names/" + FollowerController::GetFollowerName(followerName);
    if (Text* label = followerNameText.Get()) label->SetPhrase(nameKey);
    if (Text* label = followerDescriptionText.Get())
        label->SetText(FollowerController::GetFollowerDescription(followerName));
    ShowPrice(StoreProducts::GetFollowerPrice(followerName));
}

void FollowerCardScript::OnEnable() {
    const bool purchased = Saved().IsFollowerPurchased(followerName);
    ShowPurchased(purchased);
    Flip(purchased);
    // A choice of a follower never bought is no choice: its card stays a price card.
    if (purchased && Saved().LoadSelectedFollower() == static_cast<int>(followerName)) {
        Select(false);
        if (itemSelectionManager)
            itemSelectionManager->SetFollowerScrollViewPosition(horizontalPosition);
    } else {
        UnSelect();
    }
}

void FollowerCardScript::Purchase() {
    ItemSelectionManager* screen = itemSelectionManager.Get();
    // Without a screen, or when it refuses, nothing is marked, selected or unlocked.
    if (!screen || !screen->PurchaseFollower(followerName, price)) return;
    ShowPurchased(true);
    Select(true);
    screen->UpdateCurrencyBalances(CurrencyName::KiroCoin);
    // Reached only after a successful purchase, so restoring a selection in OnEnable doesn't
    // trigger it.
    if (followerName == FollowerNames::Cool) PluginManager::socialPlugin().UnlockBeCool();
}

void FollowerCardScript::Select(bool needToSpawn) {
    Saved().SaveSelectedFollower(followerName);
    // False, as OnEnable passes, stores and marks the choice without going through the screen.
    if (needToSpawn)
        if (ItemSelectionManager* screen = itemSelectionManager.Get())
            screen->SaveSelectedFollower(followerName);
    for (FollowerCardScript* other : gameObject().world().FindObjectsOfType<FollowerCardScript>())
        if (other != this) other->UnSelect();
    ShowSelected();
}

}  // namespace skyrun
