// skyrun: starts the game in a window, or runs it headless or offscreen for soak tests and
// screenshots.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/GameHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/arena/GameManager.h"
#include "game/autoplay/AutoPilotInput.h"
#include "game/common/EnumNames.h"
#include "game/frontend/GameVersion.h"
#include "game/frontend/NotificationPump.h"
#include "game/arena/GameOverScript.h"
#include "game/scenes/DailyRewardScene.h"
#include "game/scenes/CreditsScene.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/SpinnerScene.h"
#include "game/scenes/StartupScene.h"
#include "game/scenes/StoreScene.h"
#include "game/services/DemoAdsPlugin.h"
#include "game/services/PluginManager.h"

using namespace skyrun;

namespace {

constexpr TargetAppstore kDesktopStore = TargetAppstore::GooglePlay;
#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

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

long FrameLimit(const AppOptions& options) {
    if (options.frames > 0) return options.frames;
    if (options.seconds > 0.0) return static_cast<long>(options.seconds * 60.0 + 0.5);
    return 0;
}

int UsageError(const std::string& error) {
    std::fprintf(stderr, "skyrun: %s\n%s", error.c_str(), AppUsage().c_str());
    return 2;
}

// The engine knows no stores; the game checks the name.
std::optional<TargetAppstore> ChosenStore(const AppOptions& options) {
    if (options.store.empty()) return kDesktopStore;
    return ParseTargetAppstore(options.store);
}

void RegisterScenes(TargetAppstore store, const AppOptions& options) {
    // Debug builds and --dev get the testing options and the developer keys.
    const bool developer = options.dev || kDebugBuild;
    GameManager::DEVELOPER_KEYS = developer;
    StartupScene::Register(
        {.targetAppStore = store, .developer = options.dev, .debugBuild = developer});
    MainMenuScene::Register();
    CreditsScene::Register();
    LevelScene::Register();
    SpinnerScene::Register();
    DailyRewardScene::Register();
    StoreScene::Register();
}

// Every label follows the chosen language, now and after a change in the settings.
void ConnectTextsToLocalization() {
    Text::SetPhraseResolver(
        [](std::string_view key) { return Platform::Localization().Translate(key); });
    Platform::Localization().AddLanguageListener([] { Text::PhrasesChanged(); });
}

void StartServices(World& world, const AppOptions& options) {
    // The start-up object builds the registry; with --ads demo it gets the demo ad service.
    if (options.ads == "demo")
        PluginManager::UseAdsFactory([] { return std::make_unique<DemoAdsPlugin>(); });
    GameObject* services = world.CreateObject("Services");
    services->AddComponent<NotificationPump>();
    SceneManager::DontDestroyOnLoad(*services);
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return UsageError(parsed.error);
    const std::optional<TargetAppstore> store = ChosenStore(parsed.options);
    if (!store) return UsageError("bad value '" + parsed.options.store + "' for --store");
    const AppOptions& options = parsed.options;
    if (options.help) {
        std::printf("%s", AppUsage().c_str());
        return 0;
    }
    if (!PrepareDataDir(options)) return 1;
    Paths::SetDataDirOverride(options.dataDir);
    DesktopPlatform platform(options.remoteSettings);
    if (options.listNotifications) {
        platform.ListNotifications(std::cout);
        return 0;
    }
    if (options.seed) Random::Seed(*options.seed);
    // Runs that show nothing to anyone make no sound either.
    if (options.headless || !options.screenshot.empty())
        AudioSystem::SetDriverPreference(AudioDriver::Null);
    Log::Info("Gorvik: Skyrun " + GameVersion::Installed());
    ConnectTextsToLocalization();
    RegisterScenes(*store, options);
    // Declared before the host so it outlives the app that reads from it.
    std::unique_ptr<AutoPilotInput> autopilot;
    GameHost host(options);
    if (!host.Start()) return 1;
    if (options.autoplay) {
        autopilot = std::make_unique<AutoPilotInput>(host.app().inputSource());
        host.app().SetInputSource(autopilot.get());
    }
    // Sharing a score sends the whole screen as last drawn.
    GameOverScript::screenCapture = [&host] { return host.app().render().CaptureFrame(true); };
    host.app().world().LoadSceneNow(StartupScene::kName);
    StartServices(host.app().world(), options);
    return host.Run(FrameLimit(options));
}
