/*
 * Answers what a character wears, lays out the shuffled icon grid and turns the saved follower
 * choice into a template. Items come from characterItems, filtered by owner. The follower choice
 * comes from the saved data and passes the ownership check in OwnedSelectedFollower before it is
 * used as an index into followerTemplates.
 */
#include "game/characters/ItemManager.h"

#include <numeric>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterItemManagerBase.h"
#include "game/characters/ItemIconScript.h"
#include "game/save/DataStorage.h"

namespace skyrun {

void ItemManager::Start() {
    currentUnlockPrice = kUnlockPrice;
    if (Text* label = currentPriceText.Get()) label->SetText(std::to_string(currentUnlockPrice));
}

std::vector<ItemClass> ItemManager::GetAssignedItems(CharacterNames characterName) {
    std::vector<ItemClass> worn;
    for (CharacterItems& entry : characterItems) {
        if (entry.ownerName != characterName) continue;
        // Held by reference so the worn state refreshed by IsAssigned stays in the catalogue; the
        // copy is made after that call and carries the same state.
        for (ItemClass& item : entry.itemList)
            if (item.IsAssigned(characterName)) worn.push_back(item);
    }
    return worn;
}

// Fills row by row, with y falling: index 5 is column 2, row 1, so x = 2 * 160 + 25 = 345 and y =
// -25 - 160 = -185.
Vec3 ItemManager::GridPosition(int index) {
    const float column = static_cast<float>(index % kGridColumns);
    const float row = static_cast<float>(index / kGridColumns);
    return {column * kGridStep + 25.0f, -25.0f - kGridStep * row, 0.0f};
}

void ItemManager::PlaceAllItems(CharacterItemManagerBase& manager) {
    GameObject* container = itemContainer.Get();
    if (!container) return;
    for (Transform* child : container->transform().children()) Destroy(&child->gameObject());
    for (CharacterItems& entry : characterItems) {
        if (entry.ownerName != manager.myName) continue;
        const int count = static_cast<int>(entry.itemList.size());
        std::vector<int> order(static_cast<std::size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        // Swaps each slot with itself or a later one. RandInt must never return count, which would
        // index past the end. Only indices move, so the catalogue keeps its order.
        for (int i = 0; i < count; ++i)
            std::swap(order[static_cast<std::size_t>(i)],
                      order[static_cast<std::size_t>(Random::RandInt(i, count))]);
        for (int i = 0; i < count; ++i) {
            GameObject* icon = Instantiate(itemIconTemplate, &container->transform());
            const Vec3 at = GridPosition(i);
            if (auto* rect = icon->GetComponent<RectTransform>())
                rect->SetAnchoredPosition({at.x, at.y});
            else
                icon->transform().SetLocalPosition(at);
            if (auto* script = icon->GetComponent<ItemIconScript>()) {
                script->itemManager = this;
                script->SetItemIcon(entry.itemList[static_cast<std::size_t>(order[i])], manager,
                                    false);
            }
        }
    }
}

int ItemManager::OwnedSelectedFollower() {
    // The facade already reads a number out of range as no follower.
    const int selected = Saved().LoadSelectedFollower();
    if (selected < 0) return -1;
    if (!Saved().IsFollowerPurchased(static_cast<FollowerNames>(selected))) {
        Log::Warning("selected follower " + std::to_string(selected) +
                     " is not one the player owns; playing without a follower");
        return -1;
    }
    return selected;
}

Template ItemManager::GetAssignedFollower() const {
    const int selected = OwnedSelectedFollower();
    // Has to precede the cast below: -1 as an unsigned index would land far outside the array.
    if (selected < 0) return {};
    const Template& follower = followerTemplates[static_cast<std::size_t>(selected)];
    if (!follower) Log::Warning("no template for follower " + std::to_string(selected));
    return follower;
}

}  // namespace skyrun
