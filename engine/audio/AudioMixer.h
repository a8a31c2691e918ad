#pragma once
// A mixer: a tree of groups under "Master", each with a level and a low-pass cutoff that
// snapshots set, plus exposed volume parameters in decibels and an optional ducking that dips
// the whole mixer under named cues. Snapshot transitions and the ducking move on the real time
// the audio system passes in, so they finish while the game is paused.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerDef.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

namespace skyrun {

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // Builds the mixer; unknown parents, groups and snapshots in `def` are logged and skipped.
    static std::shared_ptr<AudioMixer> Create(const AudioMixerDef& def);

    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }

    // The group called `name`; empty when there is none (logged).
    AudioMixerGroup FindGroup(std::string_view name);
    AudioMixerGroup master() { return AudioMixerGroup(shared_from_this(), 0); }
    int groupCount() const { return static_cast<int>(groups_.size()); }
    const std::string& groupName(int group) const;

    // Sets an exposed volume parameter, clamped to [-80, 20] dB; false (logged) when unknown.
    bool SetFloat(std::string_view parameter, float decibels);
    // Reads an exposed parameter into `decibels`; false when unknown.
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // The snapshot called `name`; nullptr when there is none.
    AudioMixerSnapshot* FindSnapshot(std::string_view name);
    // Starts a glide to the named snapshot; false (logged) when the mixer has no such snapshot.
    bool TransitionTo(std::string_view snapshot, float seconds);
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);
    // The snapshot of the last transition (or the start snapshot).
    const std::string& targetSnapshot() const { return target_; }
    bool transitioning() const { return elapsed_ < duration_; }

    // Moves running transitions and the ducking on by `realSeconds`.
    void Advance(float realSeconds);

    // A clip called `clip` started and plays for `seconds`: when it is one of the ducking's
    // cues the mixer dips until it ends (true), otherwise nothing changes (false).
    bool Cue(std::string_view clip, float seconds);
    // The ducking's current dip (dB, 0 or below).
    float duckingDb() const { return duckDb_; }

    // The group's own current snapshot settings.
    const AudioGroupSettings& GroupSettings(int group) const;
    // Linear gain of the group and its parents: snapshot levels and exposed volumes together.
    float EffectiveGain(int group) const;
    // The lowest cutoff from the group up to the master group.
    float EffectiveCutoff(int group) const;

private:
    struct Group {
        std::string name;
        int parent = -1;
        float volumeDb = 0.0f;  // set through exposed parameters
    };
    struct Exposed {
        std::string name;
        int group = 0;
    };

    explicit AudioMixer(std::string name);
    void AddGroups(const AudioMixerDef& def);
    void AddSnapshots(const AudioMixerDef& def);
    int GroupIndex(std::string_view name) const;
    const Exposed* FindExposed(std::string_view name) const;
    void ApplyProgress();
    void AdvanceDucking(float realSeconds);

    std::string name_;
    std::vector<Group> groups_;
    std::vector<Exposed> exposed_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    std::vector<AudioGroupSettings> current_;
    std::vector<AudioGroupSettings> from_;
    std::vector<AudioGroupSettings> to_;
    std::string target_;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    AudioMixerDuckingDef ducking_;
    float duckDb_ = 0.0f;
    float cueLeft_ = 0.0f;  // seconds the longest running cue still plays
};

}  // namespace skyrun
