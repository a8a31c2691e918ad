#include "engine/core/FrameClock.h"

#include <thread>
#include <utility>

namespace skyrun {

RealFrameClock::RealFrameClock()
    : RealFrameClock([] { return Clock::now(); },
                     [](Clock::time_point until) { std::this_thread::sleep_until(until); }) {}

RealFrameClock::RealFrameClock(NowFunction now, SleepFunction sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

double RealFrameClock::Tick() {
    const auto now = now_();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1.0 / 60.0;
    }
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}

void RealFrameClock::PaceTo(int targetFrameRate) {
    if (targetFrameRate <= 0) {
        paced_ = false;
        return;
    }
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / targetFrameRate));
    const auto now = now_();
    // A frame that overran its deadline by a whole frame starts a new cadence rather than
    // rushing the next frames to catch up.
    if (!paced_ || now > deadline_ + frame) deadline_ = now;
    paced_ = true;
    deadline_ += frame;
    const auto wake = deadline_ - kWakeEarly;
    if (wake > now) sleepUntil_(wake);
}

}  // namespace skyrun
