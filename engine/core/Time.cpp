#include "engine/core/Time.h"

#include <algorithm>

namespace skyrun {

void Time::BeginFrame(double realSeconds) {
    realSeconds = std::max(realSeconds, 0.0);
    unscaledDeltaTime_ = realSeconds;
    unscaledTime_ += realSeconds;
    // A long stall (a breakpoint, a dragged window) must not fling gameplay forward.
    deltaTime_ = std::min(realSeconds, static_cast<double>(maximumDeltaTime())) * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = levelLoadTime_ = 0.0;
    timeScale_ = 1.0f;
    frameCount_ = 0;
    targetFrameRate_ = 60;
}

}  // namespace skyrun
