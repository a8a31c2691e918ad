/*
 * Works out the game's folders from a process-wide override, environment variables and built-in
 * fallbacks. Each call resolves its folder afresh. Data and cache folders are created before they
 * are returned, while content folders are returned as configured, whether they exist or not. A
 * changed override affects later calls only, so it belongs before the first file is opened.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <set>
#include <system_error>

#include "engine/core/Log.h"

namespace skyrun {

namespace {
constexpr const char* kAppFolder = "gorvik-skyrun";
std::filesystem::path g_dataOverride;

std::filesystem::path FromEnv(const char* variable, const char* buildDefault) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as unset.
    return std::filesystem::path(value && *value ? value : buildDefault);
}
}  // namespace

void Paths::SetDataDirOverride(const std::filesystem::path& dir) {
    g_dataOverride = dir;
}

std::filesystem::path Paths::DataDir() {
    if (!g_dataOverride.empty()) return Created(g_dataOverride);
    return Created(XdgFolder("XDG_DATA_HOME", ".local/share"));
}

std::filesystem::path Paths::CacheDir() {
    if (!g_dataOverride.empty()) return Created(g_dataOverride / "cache");
    return Created(XdgFolder("XDG_CACHE_HOME", ".cache"));
}

std::filesystem::path Paths::ContentDir() {
    return FromEnv("SKYRUN_CONTENT", SKYRUN_CONTENT_DIR);
}

std::filesystem::path Paths::GeneratedDir() {
    return FromEnv("SKYRUN_GENERATED", SKYRUN_GENERATED_DIR);
}

std::filesystem::path Paths::XdgFolder(const char* variable, const char* homeFallback) {
    // XDG says relative values are invalid and must be ignored.
    const char* xdg = std::getenv(variable);
    if (xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / kAppFolder;
    // Reached when the XDG variable is unset, empty or relative, since an empty path is not
    // absolute either.
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / homeFallback / kAppFolder;
    static bool warned = false;
    if (!warned) Log::Warning("HOME is not set; keeping game data in the temporary folder");
    warned = true;
    return std::filesystem::temp_directory_path() / kAppFolder;
}

std::filesystem::path Paths::Created(const std::filesystem::path& dir) {
    // Made again if removed while running; a folder that cannot be made warns once, not per use.
    static std::set<std::filesystem::path> warned;
    std::error_code error;
    // With an error code the call does not throw; the caller gets the path even when the folder
    // could not be made.
    std::filesystem::create_directories(dir, error);
    // The insert happens only after a failure, and its second member is true only the first time.
    if (error && warned.insert(dir).second)
        Log::Warning("cannot create folder " + dir.string() + ": " + error.message());
    return dir;
}

}  // namespace skyrun
