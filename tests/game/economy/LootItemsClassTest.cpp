/*
 * Checks how a roll picks the kind of loot and the range of its amount. The parameterized test
 * feeds fixed rolls through FromRoll, while the last test lets the default constructor draw for
 * itself. Both seed Random first, so a failure repeats.
 */
#include "game/economy/LootItemsClass.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace skyrun {
namespace {

struct Band {
    float roll;
    LootItemType type;
    int lowest;
    int highest;
};

class LootDrawTest : public ::testing::TestWithParam<Band> {};

TEST_P(LootDrawTest, RollFallsInItsBandWithAnAmountInRange) {
    Random::Seed(5);
    // The roll is fixed but the amount may vary, so one draw would prove little about the range.
    for (int i = 0; i < 200; ++i) {
        const LootItemsClass loot = LootItemsClass::FromRoll(GetParam().roll);
        ASSERT_EQ(loot.lootType, GetParam().type);
        ASSERT_GE(loot.lootValue, GetParam().lowest);
        ASSERT_LE(loot.lootValue, GetParam().highest);
    }
}

// Rolls sit on the band edges: 0.2499 is still Null while 0.25 is already Score, and 1.0 itself
// must be accepted.
INSTANTIATE_TEST_SUITE_P(Bands, LootDrawTest,
                         ::testing::Values(Band{0.0f, LootItemType::Null, 1, 1},
                                           Band{0.2499f, LootItemType::Null, 1, 1},
                                           Band{0.25f, LootItemType::Score, 500, 2399},
                                           Band{0.35f, LootItemType::Eraser, 5, 24},
                                           Band{0.5999f, LootItemType::Eraser, 5, 24},
                                           Band{0.6f, LootItemType::Score, 1000, 4499},
                                           Band{1.0f, LootItemType::Score, 1000, 4499}));

TEST(LootDraw, DrawnRewardsAreNeverTicketsOrItems) {
    Random::Seed(11);
    for (int i = 0; i < 2000; ++i) {
        const LootItemType type = LootItemsClass().lootType;
        ASSERT_TRUE(type == LootItemType::Null || type == LootItemType::Score ||
                    type == LootItemType::Eraser);
    }
}

}  // namespace
}  // namespace skyrun
