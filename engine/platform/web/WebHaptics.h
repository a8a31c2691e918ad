#pragma once
// Haptics in the browser: a short vibration pattern per strength through navigator.vibrate,
// where the browser has it (phones); nothing elsewhere.
#include "engine/platform/IHaptics.h"

namespace skyrun {

class WebHaptics final : public IHaptics {
public:
    void Play(HapticFeedback feedback) override;
};

}  // namespace skyrun
