#pragma once
// Haptic feedback in the strengths the game asks for.
namespace skyrun {

enum class HapticFeedback {
    Success,  // notification kinds
    Warning,
    Error,
    Light,  // impact strengths
    Medium,
    Heavy,
    Selection,
};

class IHaptics {
public:
    virtual ~IHaptics() = default;
    // Plays `feedback` where the device can; does nothing where it cannot.
    virtual void Play(HapticFeedback feedback) = 0;
};

}  // namespace skyrun
