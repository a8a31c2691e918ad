#pragma once
// Where frame times come from: the real clock in the game, a fixed step in tests.
#include <chrono>
#include <functional>

namespace skyrun {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since the previous call (the first call gives one nominal frame).
    virtual double Tick() = 0;
    // Waits so frames start no faster than `targetFrameRate` (<= 0: no pacing).
    virtual void PaceTo(int targetFrameRate) { (void)targetFrameRate; }
};

// Steps exactly `step` seconds per frame, never sleeps.
class FixedFrameClock final : public FrameClock {
public:
    explicit FixedFrameClock(double step = 1.0 / 60.0) : step_(step) {}
    double Tick() override { return step_; }

private:
    double step_;
};

// The steady wall clock, pacing frames by sleeping: one sleep per frame to about a millisecond
// before the frame's deadline (never a busy wait), deadlines a whole frame apart so the rate
// holds even though each sleep wakes a little late.
class RealFrameClock final : public FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    using NowFunction = std::function<Clock::time_point()>;
    using SleepFunction = std::function<void(Clock::time_point)>;

    // How long before the deadline a frame's sleep ends: the scheduler's usual lateness.
    static constexpr std::chrono::microseconds kWakeEarly{1000};

    RealFrameClock();
    // A clock reading `now` and sleeping with `sleepUntil` (tests pass simulated ones).
    RealFrameClock(NowFunction now, SleepFunction sleepUntil);

    double Tick() override;
    void PaceTo(int targetFrameRate) override;

private:
    NowFunction now_;
    SleepFunction sleepUntil_;
    Clock::time_point last_{};
    Clock::time_point deadline_{};
    bool started_ = false;
    bool paced_ = false;
};

}  // namespace skyrun
