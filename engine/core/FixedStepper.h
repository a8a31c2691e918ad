#pragma once
// Turns scaled frame time into a whole number of fixed physics steps, carrying the remainder.

namespace skyrun {

class FixedStepper {
public:
    explicit FixedStepper(float step) : step_(step) {}
    // Adds `scaledSeconds` and returns how many steps are now due.
    int Advance(float scaledSeconds);
    float step() const { return step_; }
    void Reset() { accumulator_ = 0.0; }

private:
    double step_;
    double accumulator_ = 0.0;
};

}  // namespace skyrun
