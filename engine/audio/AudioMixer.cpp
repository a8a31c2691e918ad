/*
 * Computes each group's gain and low-pass cutoff from a tree of groups, snapshots that set the
 * whole tree, volumes set by parameter, and a temporary dip triggered by cues. Create builds the
 * groups first, because snapshots and the from_, to_ and current_ lists hold one entry per group
 * under the same index. Advance moves the dip and any running transition on; EffectiveGain and
 * EffectiveCutoff then combine the results from a group up to its root.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace skyrun {
namespace {

constexpr float kLowestCutoffHz = 10.0f;

// The floor keeps the logarithm away from zero. Halfway from 100 Hz to 10000 Hz this gives 1000
// Hz, where a plain mix would give 5050.
float LerpCutoff(float from, float to, float t) {
    // Glide in octaves rather than hertz, so a sweep sounds even across the range.
    const float a = std::log(std::max(from, kLowestCutoffHz));
    const float b = std::log(std::max(to, kLowestCutoffHz));
    return std::exp(Lerp(a, b, t));
}

}  // namespace

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    // The root is at index 0 with parent -1, which ends the walks up the tree. It also means the
    // group list is never empty, which the clamp in GroupSettings needs.
    groups_.push_back(Group{"Master", -1, 0.0f});
}

std::shared_ptr<AudioMixer> AudioMixer::Create(const AudioMixerDef& def) {
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(def.name));
    mixer->AddGroups(def);
    mixer->AddSnapshots(def);
    mixer->ducking_ = def.ducking;
    mixer->current_.assign(mixer->groups_.size(), AudioGroupSettings{});
    mixer->to_ = mixer->from_ = mixer->current_;
    if (AudioMixerSnapshot* start = mixer->FindSnapshot(def.startSnapshot)) {
        // Zero seconds applies the start snapshot at once, with no glide from the defaults.
        mixer->TransitionTo(*start, 0.0f);
    } else if (!def.startSnapshot.empty()) {
        Log::Warning("Mixer '" + def.name + "' has no start snapshot '" + def.startSnapshot + "'");
    }
    return mixer;
}

void AudioMixer::AddGroups(const AudioMixerDef& def) {
    for (const AudioMixerGroupDef& group : def.groups) {
        // A parent must be listed before its children. Its index is therefore always lower than
        // theirs, so the tree cannot contain a loop; a group listed too early is dropped with a
        // warning.
        const int parent = GroupIndex(group.parent);
        if (parent < 0 || GroupIndex(group.name) >= 0 || group.name.empty()) {
            Log::Warning("Mixer '" + name_ + "': group '" + group.name +
                         "' is a duplicate or has an unknown parent '" + group.parent + "'");
            continue;
        }
        groups_.push_back(Group{group.name, parent, 0.0f});
    }
    for (const auto& [parameter, group] : def.exposedVolumes) {
        const int index = GroupIndex(group);
        if (index < 0) {
            Log::Warning("Mixer '" + name_ + "': parameter '" + parameter +
                         "' names an unknown group '" + group + "'");
            continue;
        }
        exposed_.push_back(Exposed{parameter, index});
    }
}

void AudioMixer::AddSnapshots(const AudioMixerDef& def) {
    for (const AudioMixerSnapshotDef& snapshot : def.snapshots) {
        // Groups the snapshot does not mention keep the default settings.
        std::vector<AudioGroupSettings> values(groups_.size());
        for (const auto& [group, settings] : snapshot.groups) {
            const int index = GroupIndex(group);
            if (index < 0) {
                Log::Warning("Mixer '" + name_ + "': snapshot '" + snapshot.name +
                             "' names an unknown group '" + group + "'");
                continue;
            }
            values[index] =
                AudioGroupSettings{Decibels::Clamp(settings.levelDb),
                                   std::clamp(settings.cutoffHz, kLowestCutoffHz, kNoLowPassHz)};
        }
        snapshots_.push_back(
            std::make_unique<AudioMixerSnapshot>(*this, snapshot.name, std::move(values)));
    }
}

int AudioMixer::GroupIndex(std::string_view name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

AudioMixerGroup AudioMixer::FindGroup(std::string_view name) {
    const int index = GroupIndex(name);
    if (index >= 0) return AudioMixerGroup(shared_from_this(), index);
    Log::Warning("Mixer '" + name_ + "' has no group '" + std::string(name) + "'");
    return {};
}

const std::string& AudioMixer::groupName(int group) const {
    static const std::string kNone;
    if (group < 0 || group >= groupCount()) return kNone;
    return groups_[group].name;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view name) const {
    for (const Exposed& exposed : exposed_)
        if (exposed.name == name) return &exposed;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Exposed* exposed = FindExposed(parameter);
    if (!exposed) {
        Log::Warning("Mixer '" + name_ + "' has no exposed parameter '" + std::string(parameter) +
                     "'");
        return false;
    }
    // Kept apart from the snapshot levels, so a transition does not overwrite a volume set here.
    groups_[exposed->group].volumeDb = Decibels::Clamp(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const Exposed* exposed = FindExposed(parameter);
    if (!exposed) return false;
    decibels = groups_[exposed->group].volumeDb;
    return true;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) {
    for (const auto& snapshot : snapshots_)
        if (snapshot->name() == name) return snapshot.get();
    return nullptr;
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    if (AudioMixerSnapshot* found = FindSnapshot(snapshot)) {
        TransitionTo(*found, seconds);
        return true;
    }
    Log::Warning("Mixer '" + name_ + "' has no snapshot '" + std::string(snapshot) + "'");
    return false;
}

// The snapshot must come from this mixer, since its values are matched to groups by index alone.
void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
    // A new transition starts from wherever the last one has got to.
    from_ = current_;
    to_ = snapshot.values();
    target_ = snapshot.name();
    elapsed_ = 0.0f;
    // A negative, infinite or NaN time becomes zero, which jumps straight to the snapshot.
    duration_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    ApplyProgress();
}

void AudioMixer::Advance(float realSeconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(realSeconds > 0.0f)) return;
    AdvanceDucking(realSeconds);
    if (!transitioning()) return;
    elapsed_ = std::min(duration_, elapsed_ + realSeconds);
    ApplyProgress();
}

bool AudioMixer::Cue(std::string_view clip, float seconds) {
    const auto& cues = ducking_.cues;
    if (ducking_.depthDb >= 0.0f || std::find(cues.begin(), cues.end(), clip) == cues.end())
        return false;
    // The longer cue wins and times do not add up: with 2 s left, a 1 s cue changes nothing.
    if (std::isfinite(seconds)) cueLeft_ = std::max(cueLeft_, seconds);
    return true;
}

void AudioMixer::AdvanceDucking(float realSeconds) {
    // Straight lines in decibels: the dip sounds as even going down as coming back.
    const float depth = ducking_.depthDb;
    // With a depth of -12 dB and an attack of 0.1 s, a 0.02 s step is a fifth of the way, so the
    // dip deepens by 2.4 dB and is complete after five steps. The release climbs back the same
    // way, and a time of zero gets there in one step.
    if (cueLeft_ > 0.0f) {
        cueLeft_ = std::max(0.0f, cueLeft_ - realSeconds);
        const float step =
            ducking_.attackSeconds > 0.0f ? realSeconds / ducking_.attackSeconds : 1.0f;
        duckDb_ = std::max(depth, duckDb_ + depth * step);
    } else if (duckDb_ < 0.0f) {
        const float step =
            ducking_.releaseSeconds > 0.0f ? realSeconds / ducking_.releaseSeconds : 1.0f;
        duckDb_ = std::min(0.0f, duckDb_ - depth * step);
    }
}

void AudioMixer::ApplyProgress() {
    const float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
    for (std::size_t i = 0; i < current_.size(); ++i) {
        current_[i].levelDb = Lerp(from_[i].levelDb, to_[i].levelDb, t);
        current_[i].cutoffHz = LerpCutoff(from_[i].cutoffHz, to_[i].cutoffHz, t);
    }
    // Copies the target exactly, since the trip through log and exp may leave the cutoff slightly
    // off.
    if (t >= 1.0f) current_ = to_;
}

const AudioGroupSettings& AudioMixer::GroupSettings(int group) const {
    // A negative index gives the root's settings and one too large gives the last group's.
    return current_[std::clamp(group, 0, groupCount() - 1)];
}

float AudioMixer::EffectiveGain(int group) const {
    // The dip is applied once, outside the loop, so deep groups are not ducked again for each
    // parent.
    float gain = Decibels::ToGain(duckDb_);
    // Multiplying gains adds decibels: a group at -6 dB under a parent at -6 dB plays at -12 dB.
    // An index out of range skips the loop and leaves only the dip.
    for (int g = group; g >= 0 && g < groupCount(); g = groups_[g].parent)
        gain *= Decibels::ToGain(current_[g].levelDb) * Decibels::ToGain(groups_[g].volumeDb);
    return gain;
}

float AudioMixer::EffectiveCutoff(int group) const {
    // The lowest cutoff on the way up wins: 5000 Hz under a parent at 800 Hz gives 800 Hz.
    float cutoff = kNoLowPassHz;
    for (int g = group; g >= 0 && g < groupCount(); g = groups_[g].parent)
        cutoff = std::min(cutoff, current_[g].cutoffHz);
    return cutoff;
}

}  // namespace skyrun
