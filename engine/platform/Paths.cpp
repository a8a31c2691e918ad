#include "engine/platform/Paths.h"

#include <sys/stat.h>

#include <cerrno>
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
    return std::filesystem::path(value && *value ? value : buildDefault);
}
}  // namespace

void Paths::SetDataDirOverride(const std::filesystem::path& dir) {
    g_dataOverride = dir;
}

std::filesystem::path Paths::DataDir() {
    if (!g_dataOverride.empty()) return Created(g_dataOverride);
    const std::filesystem::path dir = XdgFolder("XDG_DATA_HOME", ".local/share");
    return dir.empty() ? dir : Created(dir);
}

std::filesystem::path Paths::CacheDir() {
    if (!g_dataOverride.empty()) return Created(g_dataOverride / "cache");
    const std::filesystem::path dir = XdgFolder("XDG_CACHE_HOME", ".cache");
    return dir.empty() ? dir : Created(dir);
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
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / homeFallback / kAppFolder;
    // A shared folder such as /tmp could be prepared by another user: no saving instead.
    static bool warned = false;
    if (!warned)
        Log::Warning("HOME is not set and there is no private folder for game data; playing "
                     "without saving");
    warned = true;
    return {};
}

std::filesystem::path Paths::Created(const std::filesystem::path& dir) {
    // Made again if removed while running; a folder that cannot be made warns once, not per use.
    static std::set<std::filesystem::path> warned;
    std::error_code error;
    if (dir.has_parent_path()) std::filesystem::create_directories(dir.parent_path(), error);
    // The game's own folder is the player's alone; folders above it are made as usual.
    if (!error && ::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        error = std::error_code(errno, std::generic_category());
    if (error && warned.insert(dir).second)
        Log::Warning("cannot create folder " + dir.string() + ": " + error.message());
    return dir;
}

}  // namespace skyrun
