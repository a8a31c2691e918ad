// The aiming bands that pick a soldier's gun pose and the sniper's marker delay.
#include <gtest/gtest.h>

#include <optional>

#include "game/enemies/ShootDirection.h"

namespace skyrun::test {
namespace {

struct BandCase {
    float z;
    std::optional<int> soldier;
    std::optional<int> sniper;
};

class ShootDirectionBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(ShootDirectionBands, PickThePoseOfTheAimAndNoneBelowTheMuzzle) {
    const BandCase c = GetParam();
    EXPECT_EQ(ShootDirection::SoldierBand(c.z), c.soldier) << c.z;
    EXPECT_EQ(ShootDirection::SniperBand(c.z), c.sniper) << c.z;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ShootDirectionBands,
    ::testing::Values(BandCase{0.0f, 6, 6}, BandCase{3.0f, 6, 6}, BandCase{3.5f, 5, 5},
                      BandCase{10.0f, 5, 5}, BandCase{20.0f, 4, 4}, BandCase{40.0f, 3, 3},
                      BandCase{60.0f, 2, 2}, BandCase{61.0f, 1, 1},
                      // Level with the muzzle on the left.
                      BandCase{90.0f, 1, 1}, BandCase{90.5f, std::nullopt, std::nullopt},
                      BandCase{180.0f, std::nullopt, std::nullopt},
                      BandCase{269.5f, std::nullopt, std::nullopt},
                      // Level on the right: the soldier keeps its pose, the sniper aims low.
                      BandCase{270.0f, std::nullopt, 1}, BandCase{300.0f, 1, 2},
                      BandCase{320.0f, 2, 3}, BandCase{340.0f, 3, 4}, BandCase{350.0f, 4, 5},
                      BandCase{357.0f, 5, 6}, BandCase{359.9f, 6, 6}));

TEST(SniperMarkerDelay, IsShortestJustOffVerticalAndLongestNearLevel) {
    const std::pair<int, float> delays[] = {{6, 0.4f}, {5, 0.3f}, {4, 0.4f},
                                            {3, 0.5f}, {2, 0.6f}, {1, 0.6f}};
    for (const auto& [band, delay] : delays)
        EXPECT_FLOAT_EQ(ShootDirection::SniperMarkerDelay(band), delay) << band;
}

}  // namespace
}  // namespace skyrun::test
