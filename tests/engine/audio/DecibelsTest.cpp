/*
 * Pins the conversions between volume, decibels and gain, with the silent floor at -80 dB and the
 * mixer's ceiling at 20 dB.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Decibels.h"

namespace skyrun::test {
namespace {

struct VolumeCase {
    float volume;
    float decibels;
};

TEST(DecibelsTest, VolumeFollowsFortyLogTenAboveTheLowestStepElseSilence) {
    // The curve is 40 * log10(volume): 0.5 gives 40 * -0.30103 = -12.0412.
    const VolumeCase cases[] = {
        {1.0f, 0.0f},
        {0.5f, -12.0412f},
        {0.8333334f, -3.1672f},
        {0.1666667f, -31.1260f},  // just above the lowest step: still audible
        {0.1666666f, -80.0f},     // the lowest step itself is silence
        {0.1f, -80.0f},
        {3.3e-7f, -80.0f},  // what six decreases from 1 leave
        {0.0f, -80.0f},
        {-1.0f, -80.0f},
    };
    for (const VolumeCase& c : cases)
        EXPECT_NEAR(Decibels::FromVolume(c.volume), c.decibels, 1e-3) << "volume " << c.volume;
}

TEST(DecibelsTest, GainIsZeroAtTheFloorAndUnityAtZeroDecibels) {
    EXPECT_FLOAT_EQ(Decibels::ToGain(0.0f), 1.0f);
    // Gain uses a divisor of 20, so a volume of 0.5, at -12.04 dB, ends as a gain of 0.25.
    EXPECT_NEAR(Decibels::ToGain(-6.0206f), 0.5f, 1e-4);
    // Exactly zero, where the formula would leave 0.0001.
    EXPECT_EQ(Decibels::ToGain(-80.0f), 0.0f);
    EXPECT_EQ(Decibels::ToGain(-259.0f), 0.0f);
}

TEST(DecibelsTest, ClampKeepsLevelsInsideTheMixerRange) {
    EXPECT_EQ(Decibels::Clamp(-259.0f), -80.0f);
    EXPECT_EQ(Decibels::Clamp(35.0f), 20.0f);
    EXPECT_EQ(Decibels::Clamp(std::nanf("")), -80.0f);
    EXPECT_EQ(Decibels::Clamp(-12.5f), -12.5f);
}

}  // namespace
}  // namespace skyrun::test
