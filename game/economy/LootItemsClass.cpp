/*
 * Draws a spinner reward by testing one roll against rising limits, where the first match wins.
 */
#include "game/economy/LootItemsClass.h"

#include "engine/core/Random.h"

namespace skyrun {

LootItemsClass::LootItemsClass() : LootItemsClass(FromRoll(Random::Value())) {}

LootItemsClass LootItemsClass::FromRoll(float roll) {
    // The bands are 0.25 wide for nothing, 0.1 for a smaller score, 0.25 for erasers and 0.4 for a
    // larger score.
    if (roll < 0.25f) return {LootItemType::Null, 1};
    if (roll < 0.35f) return {LootItemType::Score, Random::RandInt(500, 2400)};
    if (roll < 0.6f) return {LootItemType::Eraser, Random::RandInt(5, 25)};
    return {LootItemType::Score, Random::RandInt(1000, 4500)};
}

}  // namespace skyrun
