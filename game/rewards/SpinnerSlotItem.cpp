/*
 * Fills a slot with one reward record and keeps it, so the picture and the record that Reward
 * returns agree. Start and Reward fill the list only when it is empty, so whichever runs first
 * decides.
 */
#include "game/rewards/SpinnerSlotItem.h"

#include "engine/ui/Image.h"

namespace skyrun {

void SpinnerSlotItem::Start() {
    if (lootItems.empty()) Draw();
}

void SpinnerSlotItem::Draw() {
    // Resetting the count to 1 guarantees one record, which front() below needs.
    lootTypeCount = 1;
    lootItems.clear();
    for (int i = 0; i < lootTypeCount; ++i) lootItems.emplace_back();
    if (image) image->SetSprite(SpriteFor(lootItems.front().lootType));
}

const LootItemsClass& SpinnerSlotItem::Reward() {
    if (lootItems.empty()) Draw();
    return lootItems.front();
}

const std::string& SpinnerSlotItem::SpriteFor(LootItemType type) const {
    switch (type) {
        case LootItemType::Eraser:
            return eraserSprite;
        case LootItemType::Score:
            return scoreSprite;
        case LootItemType::Ticket:
            return ticketSprite;
        case LootItemType::CharacterItems:
            return characterItemsSprite;
        case LootItemType::Null:
            break;
    }
    return nullSprite;
}

}  // namespace skyrun
