// skyrun: starts the game in a window, or runs it headless or offscreen for soak tests and
// screenshots.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/GameHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/ui/Text.h"
#include "game/arena/GameOverScript.h"
#include "game/autoplay/AutoPilotInput.h"
#include "game/economy/DataStorage.h"
#include "game/frontend/GameVersion.h"
#include "game/frontend/MainMenuManager.h"
#include "game/main/GameLaunch.h"
#include "game/main/GameOptions.h"
#include "game/services/GameServicesPanel.h"
#include "game/services/PluginManager.h"
#include "game/services/SocialCatalogue.h"

using namespace skyrun;

namespace {

bool PrepareDataDir(const AppOptions& options) {
    if (options.dataDir.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        std::fprintf(stderr, "skyrun: cannot create data folder '%s': %s\n",
                     options.dataDir.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

int UsageError(const std::string& error) {
    std::fprintf(stderr, "skyrun: %s\n%s", error.c_str(), GameUsage().c_str());
    return 2;
}

// Every label follows the chosen language, now and after a change in the settings.
void ConnectTextsToLocalization() {
    Text::SetPhraseResolver(
        [](std::string_view key) { return Platform::Localization().Translate(key); });
    Platform::Localization().AddLanguageListener([] { Text::PhrasesChanged(); });
}

// The desktop's own game-services account stands in for the store's, with the in-game views.
void ConnectPlatformServices(DesktopPlatform& platform) {
    LocalGameServices& account = platform.GameServices();
    account.SetCatalogue(SocialCatalogue::Definitions());
    account.SetViewers(
        [](const std::vector<LeaderboardScore>& scores) { GameServicesPanel::ShowScores(scores); },
        [](const std::vector<AchievementProgress>& progress) {
            GameServicesPanel::ShowAchievements(progress);
        });
    PluginManager::UseGameServices(&account, &DataStorage::GetHighscore);
    PluginManager::UseActivityStarter(&platform.Activities());
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedGameOptions parsed =
        ParseGameOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return UsageError(parsed.error);
    const GameOptions& options = parsed.options;
    const AppOptions& app = options.app;
    if (app.help) {
        std::printf("%s", GameUsage().c_str());
        return 0;
    }
    if (!PrepareDataDir(app)) return 1;
    Paths::SetDataDirOverride(app.dataDir);
    DesktopPlatform platform(app.remoteSettings);
    if (app.listNotifications) {
        platform.ListNotifications(std::cout);
        return 0;
    }
    if (app.seed) Random::Seed(*app.seed);
    // Runs that show nothing to anyone make no sound either.
    if (app.headless || !app.screenshot.empty())
        AudioSystem::SetDriverPreference(AudioDriver::Null);
    Log::Info("Gorvik: Skyrun " + GameVersion::Installed());
    ConnectTextsToLocalization();
    ConnectPlatformServices(platform);
    GameLaunch::RegisterScenes(options);
    // Declared before the host so it outlives the app that reads from it.
    std::unique_ptr<AutoPilotInput> autopilot;
    GameHost host(app);
    if (!host.Start()) return 1;
    if (options.autoplay) {
        autopilot = std::make_unique<AutoPilotInput>(host.app().inputSource());
        host.app().SetInputSource(autopilot.get());
    }
    // Sharing a score sends the whole screen as last drawn.
    GameOverScript::screenCapture = [&host] { return host.app().render().CaptureFrame(true); };
    MainMenuManager::quitApplication = [&host] { host.app().RequestQuit(); };
    GameLaunch::Begin(host.app().world(), options);
    return host.Run(app.FrameLimit());
}
