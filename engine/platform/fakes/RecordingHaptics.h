#pragma once
// Haptics that only remembers what was played: the default and the test fake.
#include <vector>

#include "engine/platform/IHaptics.h"

namespace skyrun {

class RecordingHaptics final : public IHaptics {
public:
    void Play(HapticFeedback feedback) override;

    const std::vector<HapticFeedback>& Played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    std::vector<HapticFeedback> played_;
};

}  // namespace skyrun
