// Animator controllers (with their inline clips) are content files: any text is read with
// finite numbers or refused with a message naming the file.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorControllerLoader.h"

namespace {
void RequireFinite(const skyrun::AnimationClip& clip) {
    if (!std::isfinite(clip.length)) std::abort();
    for (const skyrun::AnimationTrack& track : clip.tracks)
        for (const skyrun::AnimationKey& key : track.keys)
            for (int i = 0; i < 4; ++i)
                if (!std::isfinite(key.value[i])) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skyrun;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Clips named but not defined inline are looked for in a folder that holds none.
    static const std::filesystem::path noClips =
        std::filesystem::temp_directory_path() / "skyrun-fuzz-no-clips";
    std::string error;
    const auto controller = AnimatorControllerLoader::Parse(text, "fuzz.json", noClips, error);
    if (!controller) {
        if (error.find("fuzz.json") == std::string::npos) std::abort();
        return 0;
    }
    for (const AnimatorState& state : controller->states)
        if (state.clip) RequireFinite(*state.clip);
    return 0;
}
