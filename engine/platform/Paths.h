#pragma once
// The folders the game reads from and writes to: saved data, cache, content and generated content.
#include <filesystem>
#include <vector>

namespace skyrun {

class Paths {
public:
    // Points the data folder at `dir` and the cache folder at `dir`/cache (--data-dir);
    // an empty path restores the XDG folders.
    static void SetDataDirOverride(const std::filesystem::path& dir);
    // Saved data: the override, else $XDG_DATA_HOME/gorvik-skyrun (~/.local/share/gorvik-skyrun).
    static std::filesystem::path DataDir();
    // Disposable files (screenshots to share): <override>/cache, else
    // $XDG_CACHE_HOME/gorvik-skyrun.
    static std::filesystem::path CacheDir();
    // Read-only content (art, animations, texts, levels): the first folder of
    // ContentSearchOrder() there is (the last one when none is).
    static std::filesystem::path ContentDir();
    // Where content is looked for, best first: env SKYRUN_CONTENT alone when set, else the
    // installed content beside the program, then the source tree's.
    static std::vector<std::filesystem::path> ContentSearchOrder();
    // Content made at build time (sounds): env SKYRUN_GENERATED when set, else the installed
    // folder beside the program, then the build tree's.
    static std::filesystem::path GeneratedDir();

private:
    static std::filesystem::path XdgFolder(const char* variable, const char* homeFallback);
    static std::filesystem::path Created(const std::filesystem::path& dir);
};

}  // namespace skyrun
