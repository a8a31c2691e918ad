#pragma once
// A named set of levels and low-pass cutoffs, one per group of its mixer.
#include <string>
#include <vector>

#include "engine/audio/AudioMixerDef.h"

namespace skyrun {

class AudioMixer;

class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(AudioMixer& mixer, std::string name, std::vector<AudioGroupSettings> values);

    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    // Settings by group index.
    const std::vector<AudioGroupSettings>& values() const { return values_; }
    // Glides the mixer to this snapshot over `seconds` of real time (at once when <= 0).
    void TransitionTo(float seconds);

private:
    AudioMixer* mixer_;
    std::string name_;
    std::vector<AudioGroupSettings> values_;
};

}  // namespace skyrun
