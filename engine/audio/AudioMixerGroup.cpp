/*
 * Answers for a group by passing the stored index to its mixer, or gives neutral values when it
 * holds none.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace skyrun {

// index_ tests the member mixer_, since the parameter is moved from by then; mixer_ must stay
// declared first.
AudioMixerGroup::AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, int index)
    : mixer_(std::move(mixer)), index_(mixer_ ? index : -1) {}

const std::string& AudioMixerGroup::name() const {
    // Static because a reference to it is returned.
    static const std::string kNone;
    return mixer_ ? mixer_->groupName(index_) : kNone;
}

float AudioMixerGroup::gain() const {
    return mixer_ ? mixer_->EffectiveGain(index_) : 1.0f;
}

float AudioMixerGroup::cutoffHz() const {
    return mixer_ ? mixer_->EffectiveCutoff(index_) : kNoLowPassHz;
}

}  // namespace skyrun
