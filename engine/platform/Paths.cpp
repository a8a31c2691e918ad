/*
 * Resolves the folders the game reads from and writes to. Writable folders come from the override
 * if one is set, else from the XDG variables, then HOME, then the temporary folder, and are
 * created on each request. Read-only folders come from an environment variable or from the first
 * existing entry of InstalledData's search order, and are not created here.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/InstalledData.h"

namespace skyrun {

namespace {
constexpr const char* kAppFolder = "gorvik-skyrun";
std::filesystem::path g_dataOverride;

const char* FromEnv(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value counts as unset, so a blank variable falls through to the search and does not
    // yield an empty path.
    return value && *value ? value : nullptr;
}

std::vector<std::filesystem::path> SearchOrder(const char* folder, const char* buildDefault) {
    return InstalledData::SearchOrder(InstalledData::ProgramDir(), folder, buildDefault);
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
    // Nested in the override, so one folder holds both data and cache.
    if (!g_dataOverride.empty()) return Created(g_dataOverride / "cache");
    return Created(XdgFolder("XDG_CACHE_HOME", ".cache"));
}

// The program does not move while it runs, so the folders beside it are looked for once.
std::filesystem::path Paths::ContentDir() {
    // Read on each call, ahead of the cached search result, and returned without checking that the
    // folder exists.
    if (const char* chosen = FromEnv("SKYRUN_CONTENT")) return chosen;
    static const std::filesystem::path found =
        InstalledData::FirstFolder(SearchOrder("content", SKYRUN_CONTENT_DIR));
    return found;
}

std::vector<std::filesystem::path> Paths::ContentSearchOrder() {
    if (const char* chosen = FromEnv("SKYRUN_CONTENT")) return {chosen};
    return SearchOrder("content", SKYRUN_CONTENT_DIR);
}

std::filesystem::path Paths::GeneratedDir() {
    if (const char* chosen = FromEnv("SKYRUN_GENERATED")) return chosen;
    static const std::filesystem::path found =
        InstalledData::FirstFolder(SearchOrder("generated", SKYRUN_GENERATED_DIR));
    return found;
}

std::filesystem::path Paths::XdgFolder(const char* variable, const char* homeFallback) {
    // XDG says relative values are invalid and must be ignored.
    const char* xdg = std::getenv(variable);
    // With XDG_DATA_HOME=/srv/d the result is /srv/d/gorvik-skyrun; unset, empty or relative
    // values give $HOME/.local/share/gorvik-skyrun.
    if (xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / kAppFolder;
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
    std::filesystem::create_directories(dir, error);
    if (error && warned.insert(dir).second)
        Log::Warning("cannot create folder " + dir.string() + ": " + error.message());
    // Returned even when creation failed, so a caller cannot take the path as proof that the
    // folder exists.
    return dir;
}

}  // namespace skyrun
