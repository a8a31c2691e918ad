#include "engine/audio/SoundBank.h"

#include <filesystem>

#include "engine/platform/Paths.h"

namespace skyrun {
namespace {

std::filesystem::path SoundPath(std::string_view name) {
    return Paths::GeneratedDir() / "sound" / (std::string(name) + ".wav");
}

}  // namespace

SoundBank::ClipCache& SoundBank::Cache() {
    static ClipCache cache;
    return cache;
}

AudioClipPtr SoundBank::Get(std::string_view name) {
    auto& cache = Cache();
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    // The silent stand-in is cached too, so a missing file is reported once.
    AudioClipPtr clip = AudioClip::Load(SoundPath(name));
    cache.emplace(std::string(name), clip);
    return clip;
}

std::vector<AudioClipPtr> SoundBank::Numbered(std::string_view prefix) {
    std::vector<AudioClipPtr> clips;
    for (int i = 1;; ++i) {
        const std::string name = std::string(prefix) + "_" + std::to_string(i);
        std::error_code error;
        if (!std::filesystem::exists(SoundPath(name), error)) break;
        clips.push_back(Get(name));
    }
    return clips;
}

void SoundBank::Clear() {
    Cache().clear();
}

}  // namespace skyrun
