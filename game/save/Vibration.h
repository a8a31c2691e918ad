#pragma once
// Haptic feedback as the game plays it: through the platform, unless the player turned
// vibration off in the settings.
#include "engine/platform/IHaptics.h"

namespace skyrun {

class Vibration {
public:
    static void Play(HapticFeedback feedback);
};

}  // namespace skyrun
