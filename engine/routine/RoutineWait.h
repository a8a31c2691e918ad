#pragma once
// What a suspended routine waits for, and the frame it was suspended in.
#include <functional>

namespace skyrun {

struct RoutineWait {
    enum class Kind { None, ScaledTime, RealTime, NextFrame, EndOfFrame, Condition };
    Kind kind = Kind::None;
    double until = 0.0;        // deadline for the two time kinds
    long frame = 0;            // frame in which the routine was suspended
    long endOfFramePass = 0;   // end-of-frame passes begun when it was suspended
    std::function<bool()> predicate;
};

}  // namespace skyrun
