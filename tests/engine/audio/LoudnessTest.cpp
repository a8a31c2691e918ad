// The loudness meter against the reference cases of ITU-R BS.1770 and EBU Tech 3341/3342.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Loudness.h"

namespace skyrun::test {
namespace {

constexpr int kRate = 44100;

// A stereo sine (both channels alike) of `seconds` at `dbfs` peak, starting at `phase`.
std::vector<float> Sine(double hertz, double seconds, double dbfs, double phase = 0.0) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    const double amplitude = std::pow(10.0, dbfs / 20.0);
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const double value =
            amplitude * std::sin(2.0 * std::numbers::pi * hertz * double(i) / kRate + phase);
        out[2 * i] = out[2 * i + 1] = static_cast<float>(value);
    }
    return out;
}

void Append(std::vector<float>& into, const std::vector<float>& more) {
    into.insert(into.end(), more.begin(), more.end());
}

TEST(LoudnessTest, ReadsTheReferenceTonesAtTheirStandardLevels) {
    // A 1 kHz sine at -23 dBFS in both channels reads -23 LUFS (EBU Tech 3341, case 1); one
    // channel alone reads 3 dB less.
    EXPECT_NEAR(Loudness::Integrated(Sine(1000.0, 20.0, -23.0), 2, kRate), -23.0, 0.1);
    std::vector<float> left = Sine(1000.0, 20.0, -23.0);
    for (std::size_t i = 1; i < left.size(); i += 2) left[i] = 0.0f;
    EXPECT_NEAR(Loudness::Integrated(left, 2, kRate), -26.0, 0.1);
    // The K-weighting lifts the highs: at 100 Hz a tone reads lower than at 1 kHz.
    EXPECT_LT(Loudness::Integrated(Sine(100.0, 5.0, -23.0), 2, kRate), -23.5);
}

TEST(LoudnessTest, GatesOutSilenceAndQuietPassages) {
    // Tech 3341 case 3: -36, -23 and -36 dBFS for 10, 60 and 10 s reads -23 LUFS.
    std::vector<float> signal = Sine(1000.0, 10.0, -36.0);
    Append(signal, Sine(1000.0, 60.0, -23.0));
    Append(signal, Sine(1000.0, 10.0, -36.0));
    EXPECT_NEAR(Loudness::Integrated(signal, 2, kRate), -23.0, 0.1);
    // Silence before and after a tone changes nothing; silence alone has no loudness.
    std::vector<float> padded(kRate * 2 * 5, 0.0f);
    Append(padded, Sine(1000.0, 30.0, -20.0));
    EXPECT_NEAR(Loudness::Integrated(padded, 2, kRate), -20.0, 0.1);
    EXPECT_TRUE(std::isinf(Loudness::Integrated(std::vector<float>(kRate * 2, 0.0f), 2, kRate)));
}

TEST(LoudnessTest, MeasuresAShortSoundAsOnePaddedBlock) {
    // 100 ms of a tone in a 400 ms block: a quarter of the energy, 6 dB down.
    EXPECT_NEAR(Loudness::Integrated(Sine(1000.0, 0.1, -20.0), 2, kRate), -26.0, 0.2);
}

TEST(LoudnessTest, LoudnessRangeSpansTheLoudAndQuietParts) {
    // Tech 3342 case 1: 20 s at -20 dBFS then 20 s at -30 dBFS spans 10 LU.
    std::vector<float> signal = Sine(1000.0, 20.0, -20.0);
    Append(signal, Sine(1000.0, 20.0, -30.0));
    EXPECT_NEAR(Loudness::Range(signal, 2, kRate), 10.0, 1.0);
    EXPECT_NEAR(Loudness::Range(Sine(1000.0, 20.0, -20.0), 2, kRate), 0.0, 0.1);
}

TEST(LoudnessTest, TruePeakFindsThePeaksBetweenSamples) {
    // A quarter of the sample rate at 45 degrees: every sample sits at 0.707 of the peak.
    const std::vector<float> between = Sine(kRate / 4.0, 1.0, 0.0, std::numbers::pi / 4.0);
    float samplePeak = 0.0f;
    for (float s : between) samplePeak = std::max(samplePeak, std::abs(s));
    EXPECT_NEAR(samplePeak, 0.707f, 0.01f);
    EXPECT_NEAR(Loudness::ToDecibels(Loudness::TruePeak(between, 2)), 0.0, 0.3);
    EXPECT_NEAR(Loudness::ToDecibels(Loudness::TruePeak(Sine(997.0, 1.0, -6.0), 2)), -6.0, 0.05);
}

TEST(LoudnessTest, ShareAboveSplitsTheEnergyAtTheFrequency) {
    struct Case {
        double hertz;
        double low, high;
    };
    for (const Case& c : {Case{60.0, 0.0, 0.01}, Case{1500.0, 0.99, 1.0}, Case{300.0, 0.4, 0.6}}) {
        SCOPED_TRACE(c.hertz);
        const double share = Loudness::ShareAbove(Sine(c.hertz, 2.0, -10.0), 2, kRate, 300.0);
        EXPECT_GE(share, c.low);
        EXPECT_LE(share, c.high);
    }
    EXPECT_EQ(Loudness::ShareAbove(std::vector<float>(1000, 0.0f), 1, kRate, 300.0), 0.0);
}

}  // namespace
}  // namespace skyrun::test
