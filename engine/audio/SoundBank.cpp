/*
 * Loads clips by name into one cache shared by the whole process and tags each entry with the
 * scene that last asked for it. Get renews that tag on a hit, and ForgetUnusedAfterSceneChange
 * compares it with the active scene to choose what to drop. The clip pointer's use count tells
 * whether something besides the cache still holds the clip.
 */
#include "engine/audio/SoundBank.h"

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/World.h"

namespace skyrun {
namespace {

std::filesystem::path SoundPath(std::string_view name) {
    return Paths::GeneratedDir() / "sound" / (std::string(name) + ".wav");
}

std::string_view ActiveScene() {
    const World* world = World::CurrentOrNull();
    return world ? std::string_view(world->activeSceneName()) : std::string_view();
}

// The scene the bank last saw in ForgetUnusedAfterSceneChange.
std::string& SceneSeen() {
    static std::string scene;
    return scene;
}

}  // namespace

SoundBank::ClipCache& SoundBank::Cache() {
    static ClipCache cache;
    return cache;
}

AudioClipPtr SoundBank::Get(std::string_view name) {
    auto& cache = Cache();
    const std::string_view scene = ActiveScene();
    auto found = cache.find(name);
    if (found != cache.end()) {
        // Comparing first avoids assigning the string again for repeated requests within one
        // scene.
        if (found->second.scene != scene) found->second.scene = scene;
        return found->second.clip;
    }
    // The silent stand-in is cached too, so a missing file is reported once.
    AudioClipPtr clip = AudioClip::Load(SoundPath(name));
    cache.emplace(std::string(name), Entry{clip, std::string(scene)});
    if (AudioSystem* audio = AudioSystem::Current()) audio->backend().Prepare(clip);
    return clip;
}

std::vector<AudioClipPtr> SoundBank::Numbered(std::string_view prefix) {
    std::vector<AudioClipPtr> clips;
    for (int i = 1;; ++i) {
        const std::string name = std::string(prefix) + "_" + std::to_string(i);
        std::error_code error;
        // With an error_code the check does not throw, and a failed check ends the run like a
        // missing file. If numbers 1, 2 and 4 exist, the gap at 3 stops the loop and two clips
        // come back.
        if (!std::filesystem::exists(SoundPath(name), error)) break;
        clips.push_back(Get(name));
    }
    return clips;
}

void SoundBank::ForgetUnusedAfterSceneChange() {
    const std::string_view scene = ActiveScene();
    if (scene == SceneSeen()) return;
    // Later calls in this scene return early, so a clip still held now is not looked at again
    // until the next change, even if it is let go meanwhile.
    SceneSeen() = scene;
    std::erase_if(Cache(), [scene](const auto& named) {
        const Entry& entry = named.second;
        // A count of 1 is the cache's own pointer. Dropping a clip held elsewhere would free
        // nothing and make the next Get load a second copy.
        return entry.clip->loaded() && entry.clip.use_count() == 1 && entry.scene != scene;
    });
    Log::Info("audio: " + std::to_string(clipCount()) + " sounds kept for '" + std::string(scene) +
              "', " + std::to_string(heldBytes() / 1024) + " kB of samples in memory");
}

int SoundBank::clipCount() {
    return static_cast<int>(Cache().size());
}

std::size_t SoundBank::heldBytes() {
    const AudioSystem* audio = AudioSystem::Current();
    std::size_t bytes = audio ? audio->backend().heldBytes() : 0;
    for (const auto& [name, entry] : Cache()) bytes += entry.clip->heldBytes();
    return bytes;
}

void SoundBank::Clear() {
    Cache().clear();
}

}  // namespace skyrun
