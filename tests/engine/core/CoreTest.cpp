/*
 * Pins down the behaviour of the engine's small core helpers: random draws, Euler angles and
 * quaternions, blending, frame time, fixed stepping and hex colours. Random and Time keep static
 * state, so a test that depends on repeatable draws seeds first, and the time test resets before
 * and after itself. Rotations are mostly judged by where they carry a probe vector, because
 * different angles can describe the same turn.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "engine/core/Color.h"
#include "engine/core/FixedStepper.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace skyrun {
namespace {

// The first bound is included and the second is not, whichever is larger: (2, 5) yields 2, 3 and
// 4, while (5, 2) yields 5, 4 and 3. With 4000 draws each, a reachable value is practically
// certain to turn up, so the map sizes give the exact range.
TEST(RandomTest, RandIntExcludesTheSecondBoundInBothOrders) {
    Random::Seed(7);
    std::map<int, int> forward, reversed;
    for (int i = 0; i < 4000; ++i) {
        ++forward[Random::RandInt(2, 5)];
        ++reversed[Random::RandInt(5, 2)];
    }
    EXPECT_EQ(forward.size(), 3u);
    EXPECT_TRUE(forward.count(2) && forward.count(4) && !forward.count(5));
    EXPECT_EQ(reversed.size(), 3u);
    EXPECT_TRUE(reversed.count(5) && reversed.count(3) && !reversed.count(2));
    // Equal bounds would leave an empty range, and the bound itself comes back instead.
    EXPECT_EQ(Random::RandInt(3, 3), 3);
}

TEST(RandomTest, RandStaysWithinBothEndsAndSeedRepeats) {
    Random::Seed(42);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) {
        const float value = Random::Rand(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
        first.push_back(value);
    }
    // The same seed must give the same floats exactly, so the comparison allows no tolerance.
    Random::Seed(42);
    for (float expected : first) ASSERT_EQ(Random::Rand(-1.5f, 2.5f), expected);
    EXPECT_EQ(Random::Rand(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, ShuffleKeepsEveryElement) {
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    Random::Shuffle(items);
    // Sorting removes the shuffled order, so this fails only on lost, doubled or changed elements
    // and says nothing about how well they are mixed.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(MathTest, PositiveZTurnsCounterClockwiseAndPositiveXPitchesDown) {
    const Vec3 right = Euler(0, 0, 90) * Vec3(1, 0, 0);
    EXPECT_NEAR(right.y, 1.0f, 1e-5f);
    // A pitch of 30 degrees takes +Z to y = -sin 30 = -0.5, so a positive X angle points the nose
    // down.
    const Vec3 forward = Euler(30, 0, 0) * Vec3(0, 0, 1);
    EXPECT_LT(forward.y, 0.0f);
}

TEST(MathTest, EulerAppliesZThenXThenY) {
    const Vec3 cases[] = {{10, 20, 30}, {-45, 0, 90}, {0, 170, 0}, {89, -30, 200}};
    const Vec3 probe(0.3f, -0.5f, 0.8f);
    for (const Vec3& c : cases) {
        // In a quaternion product the rightmost factor acts on the vector first, so this is Z,
        // then X, then Y.
        const Quat stepwise =
            AngleAxis(c.y, {0, 1, 0}) * AngleAxis(c.x, {1, 0, 0}) * AngleAxis(c.z, {0, 0, 1});
        const Vec3 expected = stepwise * probe;
        const Vec3 actual = Euler(c) * probe;
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
        EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    }
}

TEST(MathTest, EulerRoundTripsIntoTheZeroTo360Range) {
    // Angles are read back wrapped into one turn: -90 becomes 270, 450 becomes 90 and -10 becomes
    // 350.
    const struct { Vec3 in, out; } cases[] = {
        {{0, 0, -90}, {0, 0, 270}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, 450}, {0, 0, 90}},
        {{-10, 0, 0}, {350, 0, 0}},
    };
    for (const auto& c : cases) {
        const Vec3 angles = EulerAngles(Euler(c.in));
        EXPECT_NEAR(angles.x, c.out.x, 1e-3f);
        EXPECT_NEAR(angles.y, c.out.y, 1e-3f);
        EXPECT_NEAR(angles.z, c.out.z, 1e-3f);
    }
}

// Near a pitch of 90 degrees yaw and roll turn about almost the same axis, so many angle triples
// mean one rotation. The test therefore compares rotated probes and not the angles.
TEST(MathTest, EulerReadBackNearAQuarterPitchRebuildsTheSameRotation) {
    const Vec3 cases[] = {{89.0f, 30, 40},   {89.5f, -20, 75}, {89.9f, 10, 200},
                          {-89.5f, 45, -30}, {90, 30, 40},     {-90, -60, 15}};
    const Vec3 probes[] = {{1, 0, 0}, {0, 1, 0}, {0.3f, -0.5f, 0.8f}};
    for (const Vec3& c : cases) {
        const Quat original = Euler(c);
        const Quat rebuilt = Euler(EulerAngles(original));
        for (const Vec3& probe : probes) {
            const Vec3 expected = original * probe;
            const Vec3 actual = rebuilt * probe;
            EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-3f)
                << "pitch " << c.x << " yaw " << c.y << " roll " << c.z;
        }
    }
}

TEST(MathTest, IsFiniteRejectsNaNAndInfinityInAnyPart) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A huge value such as 3e30 is still finite and has to pass.
    EXPECT_TRUE(IsFinite(Vec3(1, -2, 3e30f)));
    EXPECT_FALSE(IsFinite(Vec3(1, nan, 0)));
    EXPECT_FALSE(IsFinite(Vec2(-inf, 0)));
    EXPECT_FALSE(IsFinite(Quat(nan, 0, 0, 0)));
    EXPECT_TRUE(IsFinite(IdentityQuat()));
}

TEST(MathTest, BlendsClampTheirFactor) {
    EXPECT_EQ(Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    const Quat half = Slerp(IdentityQuat(), Euler(0, 0, 90), 0.5f);
    EXPECT_NEAR(EulerAngles(half).z, 45.0f, 1e-3f);
    // A factor of 3 is cut to 1, so the turn stops at 90 degrees and does not run on to 270.
    EXPECT_NEAR(EulerAngles(Slerp(IdentityQuat(), Euler(0, 0, 90), 3.0f)).z, 90.0f, 1e-3f);
    EXPECT_EQ(MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    // The step of 1 is longer than the 0.1 left to go, so the move lands exactly on the target.
    EXPECT_EQ(MoveTowards(Vec2(0, 0), Vec2(0, 0.1f), 1.0f), Vec2(0, 0.1f));
}

TEST(TimeTest, DeltaIsCutAtAThirdOfASecondAndScaled) {
    Time::Reset();
    // A two-second frame is cut to 1/3 s for the scaled delta only; the unscaled delta keeps the
    // full 2 s.
    Time::BeginFrame(2.0);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0f, 1e-6f);
    Time::SetTimeScale(0.0f);
    Time::BeginFrame(0.1);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    // Unscaled time adds the uncut frames, 2.0 + 0.1, and keeps running at a time scale of zero.
    EXPECT_NEAR(Time::unscaledTime(), 2.1f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 2);
    Time::Reset();
}

TEST(FixedStepperTest, CarriesRemaindersAndRunsNoStepsWithoutTime) {
    FixedStepper stepper(0.02f);
    int total = 0;
    // Each frame of 1/60 s is shorter than a 0.02 s step, so without the carried remainder no step
    // would ever run.
    for (int i = 0; i < 60; ++i) total += stepper.Advance(1.0f / 60.0f);
    EXPECT_EQ(total, 50);  // one second of 0.02 s steps
    EXPECT_EQ(stepper.Advance(0.0f), 0);
    EXPECT_EQ(stepper.Advance(0.1f), 5);
}

TEST(ColorTest, ParsesHexAndFallsBackOnGarbage) {
    // The last two of eight digits are alpha: hex 80 is 128, hence 128/255.
    EXPECT_EQ(Color::FromHex("#FF000080").a, 128.0f / 255.0f);
    EXPECT_EQ(Color::FromHex("#00FF00").g, 1.0f);
    EXPECT_EQ(Color::FromHex("green", Color::Black()), Color::Black());
}

}  // namespace
}  // namespace skyrun
