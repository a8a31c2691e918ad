#pragma once
// One reward of a spinner slot, drawn when it is made: nothing, coins or erasers.
#include <cstdint>

namespace skyrun {

enum class LootItemType : std::int32_t {
    Eraser = 0,
    Score = 1,
    Ticket = 2,
    CharacterItems = 3,
    Null = 4
};

class LootItemsClass {
public:
    // Draws a reward from the game's random generator.
    LootItemsClass();
    // The reward a draw of `roll` in [0, 1] gives; the amount comes from the generator.
    static LootItemsClass FromRoll(float roll);

    LootItemType lootType = LootItemType::Null;
    int lootValue = 1;

private:
    LootItemsClass(LootItemType type, int value) : lootType(type), lootValue(value) {}
};

}  // namespace skyrun
