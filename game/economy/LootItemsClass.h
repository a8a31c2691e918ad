#pragma once
// One reward of a spinner slot, drawn when it is made: nothing, coins or erasers.
#include <array>
#include <cstdint>

namespace skyrun {

enum class LootItemType : std::int32_t {
    Eraser = 0,
    Score = 1,
    Ticket = 2,
    CharacterItems = 3,
    Null = 4
};

// A share of the draw: a roll below `rollBelow` (and at or above the band before) pays
// `type` with an amount from `least` to `most`, both included. The last band takes the rest.
struct LootBand {
    float rollBelow;
    LootItemType type;
    int least;
    int most;
};

class LootItemsClass {
public:
    // The draw, lowest rolls first; the spinner screen shows these odds to the player.
    static constexpr std::array<LootBand, 4> kBands{{
        {0.25f, LootItemType::Null, 1, 1},
        {0.35f, LootItemType::Score, 500, 2399},
        {0.6f, LootItemType::Eraser, 5, 24},
        {1.0f, LootItemType::Score, 1000, 4499},
    }};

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
