/*
 * Checks that applying a follower's number to a fresh default tuning changes heart regeneration
 * time, speed and heart count as expected.
 */
#include <gtest/gtest.h>

#include "game/arena/FollowerBonus.h"

namespace skyrun {
namespace {

TEST(FollowerBonusTest, EachFollowerChangesTheDefaultTuningAsItsCardSays) {
    struct Case {
        int follower;
        float regeneration;
        float speed;
        int hearts;
    };
    // The last two rows, outside 0 to 9, show the defaults: 12, 12 and 3. Follower 2, for example,
    // takes 28% off regeneration: 12 * 0.72 = 8.64.
    const Case cases[] = {
        {0, 10.72f, 12.0f, 3},   {1, 12.0f, 12.0f, 4},  {2, 8.64f, 12.0f, 4},
        {3, 11.55f, 12.0f, 4},   {4, 12.0f, 13.44f, 3}, {5, 5.4f, 12.0f, 4},
        {6, 11.6112f, 12.0f, 3}, {7, 12.0f, 7.8f, 4},   {8, 7.8f, 14.4f, 3},
        {9, 12.0f, 15.1908f, 4}, {-1, 12.0f, 12.0f, 3}, {10, 12.0f, 12.0f, 3},
    };
    for (const Case& c : cases) {
        // A fresh tuning for each case keeps the bonuses from adding up.
        FollowerBonus::Tuning tuning;
        FollowerBonus::Apply(c.follower, tuning);
        EXPECT_NEAR(tuning.healthRegenerationTime, c.regeneration, 1e-4) << c.follower;
        EXPECT_NEAR(tuning.speed, c.speed, 1e-4) << c.follower;
        EXPECT_EQ(tuning.maxHealth, c.hearts) << c.follower;
    }
}

}  // namespace
}  // namespace skyrun
