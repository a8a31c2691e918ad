#pragma once
// Reads mixer descriptions from JSON:
//   { "groups": [{"name": "Music", "parent": "Master"}],
//     "exposed": {"Music Master Volume": "Master"},
//     "start": "Normal Snapshot",
//     "snapshots": {"LowPass Snapshot": {"Master": {"level": -3, "cutoff": 900}}} }
// "level" is in dB (default 0), "cutoff" in Hz (default unfiltered); all keys are optional.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixerDef.h"

namespace skyrun {

class AudioMixerLoader {
public:
    // Parses `text` into a mixer called `name`; on bad input logs what and where (`source`)
    // and returns nothing.
    static std::optional<AudioMixerDef> Parse(std::string_view text, const std::string& name,
                                              const std::string& source);
    // Reads the file; a missing or bad file logs a warning and gives the standard mixer
    // (AudioMixerDef::Standard) named after the file.
    static AudioMixerDef LoadOrStandard(const std::filesystem::path& path);
};

}  // namespace skyrun
