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

// The mixer dips by `depthDb` while a cue named in `cues` (a clip name) plays anywhere: it
// reaches the dip over `attackSeconds` and comes back over `releaseSeconds` after the last cue
// ends. On top of the snapshots and exposed volumes, which it leaves as they are.
struct AudioMixerDuckingDef {
    std::vector<std::string> cues;
    float depthDb = 0.0f;
    float attackSeconds = 0.05f;
    float releaseSeconds = 0.5f;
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
    AudioMixerDuckingDef ducking;

    // A "Master"-only mixer with the game's five snapshots: "Normal Snapshot",
    // "LowPass Snapshot", "Mute Snapshot", "Pause Snapshot" and "Fade Snapshot".
    static AudioMixerDef Standard(std::string name);
};

}  // namespace skyrun
