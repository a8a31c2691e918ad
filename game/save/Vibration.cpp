/*
 * Checks the saved comfort option on each call, so a changed setting applies at once.
 */
#include "game/save/Vibration.h"

#include "engine/platform/Platform.h"
#include "game/save/DataStorage.h"

namespace skyrun {

void Vibration::Play(HapticFeedback feedback) {
    if (Saved().LoadComfortOption(ComfortOption::VibrationOff)) return;
    Platform::Haptics().Play(feedback);
}

}  // namespace skyrun
