#include "game/main/GameLaunch.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/devtools/FPSDisplay.h"
#include "game/scenes/CatalogueScene.h"
#include "game/scenes/CreditsScene.h"
#include "game/scenes/DodgerScene.h"
#include "game/scenes/ItemSelectionScene.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/SpinnerScene.h"
#include "game/scenes/StartupScene.h"
#include "game/scenes/StoreScene.h"
#include "game/scenes/TutorialScene.h"
#include "game/services/DemoAdsPlugin.h"
#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"
#include "game/startup/NotificationPump.h"
#include "game/templates/DemoAdPanelTemplate.h"
#include "game/templates/GameServicesPanelTemplate.h"
#include "game/templates/UiFactory.h"
#include "game/texts/FontSettings.h"
#include "game/widgets/SavingNotice.h"

namespace skyrun {

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// Every later registry fill (the start-up object's or the developer panel's) installs it.
void ChooseAdService(const GameOptions& options) {
    if (!options.demoAds) {
        PluginManager::UseAdsFactory(nullptr);
        return;
    }
    PluginManager::UseAdsFactory([] { return std::make_unique<DemoAdsPlugin>(); });
}

}  // namespace

void GameLaunch::RegisterScenes(const GameOptions& options) {
    // Debug builds and --dev get the testing options and the developer keys.
    const bool developer = options.dev || kDebugBuild;
    Session().developerKeys = developer;
    StartupScene::Register(
        {.targetAppStore = options.store, .developer = options.dev, .debugBuild = developer});
    MainMenuScene::Register();
    CreditsScene::Register();
    LevelScene::Register();
    ItemSelectionScene::Register();
    SpinnerScene::Register();
    StoreScene::Register();
    DodgerScene::Register();
    // Without a touch screen, a keyboard and a mouse stand in for the touches.
    TutorialScene::Register({.desktopControls = !options.touch});
    CatalogueScene::Register();
    DemoAdPanelTemplate::Register();
    GameServicesPanelTemplate::Register();
}

// A line at the foot of every screen while saved changes wait for a locked database.
void GameLaunch::BuildSavingNotice(World& world) {
    Canvas* canvas = UiFactory::ScreenCanvas(world, "Saving Notice", 90);
    Text* message = UiFactory::AddText(
        canvas->gameObject(), "Message", Phrase("Notice/Saving"),
        {.position = {0, 30}, .size = {900, 70}, .anchor = {0.5f, 0}, .pivot = {0.5f, 0}}, 40);
    message->gameObject().SetActive(false);
    canvas->gameObject().AddComponent<SavingNotice>()->label = &message->gameObject();
    SceneManager::DontDestroyOnLoad(canvas->gameObject());
}

void GameLaunch::Begin(World& world, const GameOptions& options) {
    ChooseAdService(options);
    world.LoadSceneNow(StartupScene::kName);
    GameObject* services = world.CreateObject("Services");
    services->AddComponent<NotificationPump>();
    services->AddComponent<FPSDisplay>();
    // Every screen's phrase labels: the longer European texts take the condensed face.
    services->AddComponent<FontSettings>()->fonts = {"DejaVu Sans:bold",
                                                     "DejaVu Sans Condensed:bold"};
    SceneManager::DontDestroyOnLoad(*services);
    BuildSavingNotice(world);
}

}  // namespace skyrun
