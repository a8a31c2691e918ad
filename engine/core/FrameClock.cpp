#include "engine/core/FrameClock.h"

#include <thread>

namespace skyrun {

double RealFrameClock::Tick() {
    const auto now = Clock::now();
    frameStart_ = now;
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
    if (targetFrameRate <= 0) return;
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / targetFrameRate));
    const auto deadline = frameStart_ + frame;
    // Sleep most of the gap, then yield for the last millisecond so frames stay even.
    while (true) {
        const auto now = Clock::now();
        if (now >= deadline) return;
        if (deadline - now > std::chrono::milliseconds(2))
            std::this_thread::sleep_for(deadline - now - std::chrono::milliseconds(1));
        else
            std::this_thread::yield();
    }
}

}  // namespace skyrun
