// skyrun: starts the game, or runs it headless for soak tests and screenshots.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/frontend/GameVersion.h"

using namespace skyrun;

namespace {

void RegisterScenes() {
    World::RegisterScene("Placeholder", [](World& world) { world.CreateObject("Placeholder"); });
}

bool PrepareDataDir(const AppOptions& options) {
    if (options.dataDir.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        std::fprintf(stderr, "skyrun: cannot create data folder '%s': %s\n", options.dataDir.c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

long FrameLimit(const AppOptions& options) {
    if (options.frames > 0) return options.frames;
    if (options.seconds > 0.0) return static_cast<long>(options.seconds * 60.0 + 0.5);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "skyrun: %s\n%s", parsed.error.c_str(), AppUsage().c_str());
        return 2;
    }
    const AppOptions& options = parsed.options;
    if (options.help) {
        std::printf("%s", AppUsage().c_str());
        return 0;
    }
    if (!PrepareDataDir(options)) return 1;
    if (options.seed) Random::Seed(*options.seed);
    Log::Info("Gorvik: Skyrun " + GameVersion::Installed());
    RegisterScenes();
    App app(std::make_unique<FixedFrameClock>(), nullptr);
    app.world().LoadSceneNow("Placeholder");
    const long limit = FrameLimit(options);
    app.RunFrames(static_cast<int>(limit > 0 ? limit : 60));
    return 0;
}
