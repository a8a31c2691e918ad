#pragma once
// The description a mixer is built from: its groups, exposed volume parameters and snapshots.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace skyrun {

// What a snapshot sets on one group: its level and its low-pass cutoff.
struct AudioGroupSettings {
    float levelDb = 0.0f;
    float cutoffHz = kNoLowPassHz;

    bool operator==(const AudioGroupSettings&) const = default;
};

struct AudioMixerGroupDef {
    std::string name;
    std::string parent = "Master";
};

struct AudioMixerSnapshotDef {
    std::string name;
    // Groups left out get the defaults (0 dB, unfiltered).
    std::map<std::string, AudioGroupSettings> groups;
};

struct AudioMixerDef {
    std::string name;
    // Groups besides "Master", which every mixer has; parents come before their children.
    std::vector<AudioMixerGroupDef> groups;
    // Exposed parameter name -> group whose volume (dB) it sets.
    std::map<std::string, std::string> exposedVolumes;
    std::vector<AudioMixerSnapshotDef> snapshots;
    // The snapshot in force when the mixer is made.
    std::string startSnapshot = "Normal Snapshot";

    // A "Master"-only mixer with the game's five snapshots: "Normal Snapshot",
    // "LowPass Snapshot", "Mute Snapshot", "Pause Snapshot" and "Fade Snapshot".
    static AudioMixerDef Standard(std::string name);
};

}  // namespace skyrun
