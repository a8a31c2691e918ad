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
#include "engine/input/InputTape.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/arena/GameOverScript.h"
#include "game/autoplay/AutoPilotInput.h"
#include "game/main/AutoplayRunLog.h"
#include "game/main/GameLaunch.h"
#include "game/main/GameOptions.h"
#include "game/main/GameStateSummary.h"
#include "game/menu/MainMenuManager.h"
#include "game/services/GameServicesPanel.h"
#include "game/services/PluginManager.h"
#include "game/services/SocialCatalogue.h"
#include "game/session/GameSession.h"
#include "game/startup/GameVersion.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebPlatform.h"
#endif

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

// The options a recording keeps, so that its replay runs the same way.
std::vector<std::string> RecordedOptions(const GameOptions& options) {
    if (options.autoplay) return {"--autoplay"};
    return {};
}

// Reads the recording --replay names and takes on the options it was made with.
std::shared_ptr<const InputTape> LoadReplay(GameOptions& options) {
    std::string error;
    auto tape = InputTape::ReadFile(options.app.replay, error);
    if (!tape) {
        std::fprintf(stderr, "skyrun: %s\n", error.c_str());
        return nullptr;
    }
    for (const std::string& option : tape->options)
        if (option == "--autoplay") options.autoplay = true;
    return std::make_shared<const InputTape>(std::move(*tape));
}

bool WriteState(const World& world, const std::string& file) {
    std::string error;
    if (GameStateSummary::Write(world, file, error)) return true;
    std::fprintf(stderr, "skyrun: %s\n", error.c_str());
    return false;
}

// Prints each autoplay run's summary; with --runs R, the game stops after the R-th.
void StartRunLog(GameHost& host, int runs) {
    GameObject* object = host.app().world().CreateObject("Autoplay Run Log");
    AutoplayRunLog* log = object->AddComponent<AutoplayRunLog>();
    SceneManager::DontDestroyOnLoad(*object);
    log->SetRunsToWatch(runs);
    if (runs > 0) host.StopWhen([log, runs] { return log->runsFinished() >= runs; });
}

// Without its content the game has nothing to show, so one message says where it looked.
bool ContentFound() {
    const std::filesystem::path content = Paths::ContentDir();
    std::error_code error;
    if (std::filesystem::is_directory(content, error)) {
        Log::Info("content from " + content.string() + ", sounds from " +
                  Paths::GeneratedDir().string());
        return true;
    }
    std::string looked;
    for (const std::filesystem::path& dir : Paths::ContentSearchOrder())
        looked += "\n  " + dir.string();
    std::fprintf(stderr,
                 "skyrun: the game's content folder is missing; looked in:%s\n"
                 "Reinstall the game, or point SKYRUN_CONTENT at its content folder.\n",
                 looked.c_str());
    return false;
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
    PluginManager::UseGameServices(&account);
    PluginManager::UseActivityStarter(&platform.Activities());
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedGameOptions parsed =
        ParseGameOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return UsageError(parsed.error);
    GameOptions options = parsed.options;
    const AppOptions& app = options.app;
    if (app.help) {
        std::printf("%s", GameUsage().c_str());
        return 0;
    }
    if (options.version) {
        std::printf("Gorvik: Skyrun %s\n", GameVersion::Installed().c_str());
        return 0;
    }
    if (!ContentFound()) return 1;
    if (!PrepareDataDir(app)) return 1;
    // What this run of the process knows beyond its saved data; it lives to the very end of
    // the process, so nothing torn down after main still reaches a session that is gone.
    static GameSession session;
    SessionSlot().Set(&session);
    Paths::SetDataDirOverride(app.dataDir);
    DesktopPlatform platform(app.remoteSettings);
    if (app.listNotifications) {
        platform.ListNotifications(std::cout);
        return 0;
    }
    std::shared_ptr<const InputTape> replay;
    if (!app.replay.empty() && !(replay = LoadReplay(options))) return 1;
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
    if (replay) host.UseReplay(replay);
    host.SetRecordedOptions(RecordedOptions(options));
    if (!host.Start()) return 1;
    if (options.autoplay) {
        autopilot = std::make_unique<AutoPilotInput>(host.app().inputSource());
        host.app().SetInputSource(autopilot.get());
    }
    // Sharing a score sends the whole screen as last drawn.
    GameOverScript::screenCapture = [&host] { return host.app().render().CaptureFrame(true); };
    MainMenuManager::quitApplication = [&host] { host.app().RequestQuit(); };
    GameLaunch::Begin(host.app().world(), options);
    if (options.autoplay) StartRunLog(host, options.runs);
#ifdef __EMSCRIPTEN__
    // In the browser the page drives the frames and tells its tests what is on show.
    WebPlatform web(Paths::DataDir());
    web.SetStateReporter(
        [&host] { return GameStateSummary::CollectWithView(host.app().world()).dump(); });
    web.Run([&host] { return host.StepWindow(); });
#endif
    const int result = host.Run(app.FrameLimit());
    if (!options.stateOut.empty() && !WriteState(host.app().world(), options.stateOut)) return 1;
    return result;
}
