/*
 * Runs RealFrameClock against simulated time, so ten seconds of pacing pass without any real
 * waiting. The pacer reads the time and sleeps through two callbacks that count their calls and
 * move the simulated moment on.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/FrameClock.h"

namespace skyrun {
namespace {

using namespace std::chrono_literals;
using Clock = RealFrameClock::Clock;

// Simulated time: frames cost `work`, a sleep wakes `lateness` after it was asked to.
struct SimulatedTime {
    Clock::time_point now{};
    Clock::duration lateness{};
    int reads = 0;
    int sleeps = 0;

    RealFrameClock MakeClock() {
        // Both callbacks keep a pointer to this object, so it must stay in place for as long as
        // the clock is used.
        return RealFrameClock([this] { ++reads; return now; },
                              [this](Clock::time_point until) {
                                  ++sleeps;
                                  // A sleep until a moment already reached fails the test, and the
                                  // assertion leaves the callback before time moves.
                                  ASSERT_GT(until, now);
                                  now = until + lateness;
                              });
    }
};

struct CadenceCase {
    const char* name;
    Clock::duration work;
    Clock::duration lateness;
};

TEST(FrameClockTest, HoldsTheRateWithOneSleepPerFrameAndNoBusyWait) {
    const CadenceCase cases[] = {
        {"light frames, punctual wakes", 2ms, 0us},
        {"heavy frames, late wakes", 15ms, 400us},
        {"idle frames, wakes late by nearly the margin", 0us, 900us},
    };
    for (const CadenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedTime time;
        time.lateness = c.lateness;
        RealFrameClock clock = time.MakeClock();
        const Clock::time_point start = time.now;
        constexpr int kFrames = 600;
        for (int frame = 0; frame < kFrames; ++frame) {
            time.now += c.work;
            const int readsBefore = time.reads;
            // One read per frame shows that the pacer sleeps once and trusts the wake-up, without
            // looping on the clock.
            clock.PaceTo(60);
            EXPECT_EQ(time.reads - readsBefore, 1) << "the pacer polled the clock";
        }
        EXPECT_EQ(time.sleeps, kFrames);
        // 600 frames at 60 Hz: ten seconds, give or take one frame, whatever the lateness.
        const double seconds = std::chrono::duration<double>(time.now - start).count();
        // Lateness must not add up: 600 wakes late by 0.4 ms each would drift 0.24 s, far beyond
        // the allowed 1/60 s.
        EXPECT_NEAR(seconds, 10.0, 1.0 / 60.0);
    }
}

TEST(FrameClockTest, AnOverrunFrameStartsANewCadenceInsteadOfRushing) {
    SimulatedTime time;
    RealFrameClock clock = time.MakeClock();
    clock.PaceTo(60);
    time.now += 200ms;  // a stall of twelve frames, say a load
    clock.PaceTo(60);
    const int sleepsAfterStall = time.sleeps;
    const Clock::time_point resumed = time.now;
    // If the old cadence were kept, the deadlines missed during the stall would already be past
    // and this call would return without sleeping.
    clock.PaceTo(60);
    EXPECT_EQ(time.sleeps, sleepsAfterStall + 1) << "the frame after a stall must still wait";
    EXPECT_NEAR(std::chrono::duration<double>(time.now - resumed).count(), 1.0 / 60.0, 0.0011);
}

TEST(FrameClockTest, NoTargetRateMeansNoWaiting) {
    SimulatedTime time;
    RealFrameClock clock = time.MakeClock();
    // A rate of zero switches pacing off.
    for (int frame = 0; frame < 10; ++frame) clock.PaceTo(0);
    EXPECT_EQ(time.sleeps, 0);
}

}  // namespace
}  // namespace skyrun
