#pragma once
// A group of a mixer that sources output to; a value that keeps its mixer alive. Empty means
// "no mixer": the source plays at its own level, unfiltered.
#include <memory>
#include <string>

namespace skyrun {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup() = default;
    AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, int index);

    explicit operator bool() const { return mixer_ != nullptr; }
    // The mixer this group belongs to (nullptr when empty).
    const std::shared_ptr<AudioMixer>& audioMixer() const { return mixer_; }
    int index() const { return index_; }
    // The group's name ("" when empty).
    const std::string& name() const;
    // Linear gain of this group and its parents with their exposed volumes (1 when empty).
    float gain() const;
    // The lowest low-pass cutoff on the way to the master group.
    float cutoffHz() const;

    bool operator==(const AudioMixerGroup&) const = default;

private:
    std::shared_ptr<AudioMixer> mixer_;
    int index_ = -1;
};

}  // namespace skyrun
