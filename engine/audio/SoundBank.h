#pragma once
// The game's sounds by name: <generated>/sound/<name>.wav, written by the build's synthesiser.
// Each file is read once and shared; a missing or bad file warns once and gives silence.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace skyrun {

class SoundBank {
public:
    // The clip called `name` (for example "coin" or "music_menu").
    static AudioClipPtr Get(std::string_view name);
    // Clips for "<prefix>_1", "<prefix>_2", ... up to the first that does not exist.
    static std::vector<AudioClipPtr> Numbered(std::string_view prefix);
    // Forgets every loaded clip (tests; after the sound folder changed).
    static void Clear();

private:
    // Looked up by string_view, so asking for a loaded clip builds no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using ClipCache = std::unordered_map<std::string, AudioClipPtr, NameHash, std::equal_to<>>;
    static ClipCache& Cache();
};

}  // namespace skyrun
