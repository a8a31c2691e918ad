#include "engine/audio/AudioMixerDef.h"

#include "engine/audio/Decibels.h"

namespace skyrun {

AudioMixerDef AudioMixerDef::Standard(std::string name) {
    AudioMixerDef def;
    def.name = std::move(name);
    // Muffled and slightly quieter behind sub-screens and the pause panel; silent when muted
    // or faded out for the inverted mode's music.
    def.snapshots = {
        {"Normal Snapshot", {{"Master", {0.0f, kNoLowPassHz}}}},
        {"LowPass Snapshot", {{"Master", {-3.0f, 900.0f}}}},
        {"Mute Snapshot", {{"Master", {Decibels::kSilence, kNoLowPassHz}}}},
        {"Pause Snapshot", {{"Master", {-8.0f, 600.0f}}}},
        {"Fade Snapshot", {{"Master", {Decibels::kSilence, kNoLowPassHz}}}},
    };
    return def;
}

}  // namespace skyrun
