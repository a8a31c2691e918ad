#pragma once
// Where frame times come from: the real clock in the game, a fixed step in tests.
#include <chrono>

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

// The steady wall clock, pacing frames by sleeping.
class RealFrameClock final : public FrameClock {
public:
    double Tick() override;
    void PaceTo(int targetFrameRate) override;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_{};
    Clock::time_point frameStart_{};
    bool started_ = false;
};

}  // namespace skyrun
