/*
 * Stores settings by group index and hands transitions to its mixer, held by plain pointer, so the
 * mixer must outlive the snapshot.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"

namespace skyrun {

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer& mixer, std::string name,
                                       std::vector<AudioGroupSettings> values)
    : mixer_(&mixer), name_(std::move(name)), values_(std::move(values)) {}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    mixer_->TransitionTo(*this, seconds);
}

}  // namespace skyrun
