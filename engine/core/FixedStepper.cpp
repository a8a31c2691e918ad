#include "engine/core/FixedStepper.h"

namespace skyrun {

int FixedStepper::Advance(float scaledSeconds) {
    if (scaledSeconds <= 0.0f) return 0;
    accumulator_ += scaledSeconds;
    // A tiny tolerance keeps 0.02 + 0.02 + 0.02 from losing a step to rounding.
    const double epsilon = 1e-9;
    int steps = 0;
    while (accumulator_ + epsilon >= step_) {
        accumulator_ -= step_;
        ++steps;
    }
    if (accumulator_ < 0.0) accumulator_ = 0.0;
    return steps;
}

}  // namespace skyrun
