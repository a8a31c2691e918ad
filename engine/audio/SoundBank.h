#pragma once
// The game's sounds by name: <generated>/sound/<name>.wav, written by the build's synthesiser.
// Each file is read once and shared while a scene uses it; a missing or bad file warns once and
// gives silence.
#include <cstddef>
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
    // Once the world's scene changed since the last call, forgets the clips nothing holds that
    // the new scene has not asked for, so the music of scenes left behind is not kept for good.
    // Clips still playing are held by their voices and stay; so do silent stand-ins, whose
    // warning is given once. Called by the audio system every frame.
    static void ForgetUnusedAfterSceneChange();
    // Clips remembered now, and the bytes of samples held: in the clips and in the sound output.
    static int clipCount();
    static std::size_t heldBytes();
    // Forgets every loaded clip (tests; after the sound folder changed).
    static void Clear();

private:
    struct Entry {
        AudioClipPtr clip;
        // The scene that last asked for the clip.
        std::string scene;
    };
    // Looked up by string_view, so asking for a loaded clip builds no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using ClipCache = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;
    static ClipCache& Cache();
};

}  // namespace skyrun
