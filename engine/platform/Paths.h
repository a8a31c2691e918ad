#pragma once
// The folders the game reads from and writes to: saved data, cache, content and generated content.
#include <filesystem>

namespace skyrun {

class Paths {
public:
    // Points the data folder at `dir` and the cache folder at `dir`/cache (--data-dir);
    // an empty path restores the XDG folders.
    static void SetDataDirOverride(const std::filesystem::path& dir);
    // Saved data: the override, else $XDG_DATA_HOME/gorvik-skyrun (~/.local/share/gorvik-skyrun),
    // made readable by its owner alone; empty when there is no private home to keep it in.
    static std::filesystem::path DataDir();
    // Disposable files (screenshots to share): <override>/cache, else
    // $XDG_CACHE_HOME/gorvik-skyrun; empty like the data folder.
    static std::filesystem::path CacheDir();
    // Read-only content (art, animations, texts, levels); env SKYRUN_CONTENT wins over the build's.
    static std::filesystem::path ContentDir();
    // Content made at build time (sounds); env SKYRUN_GENERATED wins over the build's.
    static std::filesystem::path GeneratedDir();

private:
    static std::filesystem::path XdgFolder(const char* variable, const char* homeFallback);
    static std::filesystem::path Created(const std::filesystem::path& dir);
};

}  // namespace skyrun
