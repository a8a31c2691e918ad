/*
 * Appends each feedback to a list in call order, repeats included.
 */
#include "engine/platform/fakes/RecordingHaptics.h"

namespace skyrun {

void RecordingHaptics::Play(HapticFeedback feedback) {
    played_.push_back(feedback);
}

}  // namespace skyrun
