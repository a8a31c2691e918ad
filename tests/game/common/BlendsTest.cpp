/*
 * Checks that smoothing moves a value by rate times frame time, as a share of the remaining
 * distance kept between 0 and 1.
 */
#include "game/common/Blends.h"

#include <gtest/gtest.h>

namespace skyrun {
namespace {

TEST(BlendsTest, FactorIsRateTimesFrameTimeCappedAtOne) {
    EXPECT_FLOAT_EQ(SmoothFactor(4.0f, 1.0f / 60.0f), 4.0f / 60.0f);
    // 10 * 0.5 is 5, which is capped at 1.
    EXPECT_FLOAT_EQ(SmoothFactor(10.0f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(SmoothFactor(-3.0f, 0.1f), 0.0f);
}

TEST(BlendsTest, PositionsStepLinearlyAndLongFramesLandOnTheTarget) {
    // 5 * 0.1 gives a factor of 0.5, half the way.
    const Vec3 half = SmoothFollow(Vec3{0, 0, 0}, Vec3{10, -4, 2}, 5.0f, 0.1f);
    EXPECT_FLOAT_EQ(half.x, 5.0f);
    EXPECT_FLOAT_EQ(half.y, -2.0f);
    const Vec3 landed = SmoothFollow(Vec3{0, 0, 0}, Vec3{10, -4, 2}, 5.0f, 1.0f);
    EXPECT_FLOAT_EQ(landed.x, 10.0f);
    EXPECT_FLOAT_EQ(landed.z, 2.0f);
}

}  // namespace
}  // namespace skyrun
