// Frame-step cost of the "Level" scene run headless: with the head flying on a held touch that
// switches halves every second, flown by the built-in autopilot of --autoplay, and at level 30
// with its waves on the field.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/autoplay/AutoPilotInput.h"
#include "game/common/CatalogueObjects.h"
#include "game/economy/DataStorage.h"
#include "game/scenes/LevelScene.h"

namespace skyrun {
namespace {

// A headless app 1/60 s per frame with "Level" loaded and its first frames run.
std::unique_ptr<App> StartLevel(InputSource* input) {
    auto app = std::make_unique<App>(std::make_unique<FixedFrameClock>(1.0 / 60.0), input);
    LevelScene::Register();
    Screen::SetSize(1920, 1080);
    app->world().LoadSceneNow(LevelScene::kName);
    app->RunFrames(2);
    return app;
}

void BM_LevelFrameStep(benchmark::State& state) {
    Log::SetQuiet(true);
    ScriptedInput input;
    std::unique_ptr<App> app = StartLevel(&input);
    long frame = 0;
    bool right = true;
    input.TouchDown(0, {1500.0f, 400.0f});
    for (auto _ : state) {
        if (++frame % 60 == 0) {
            right = !right;
            input.TouchMove(0, {right ? 1500.0f : 300.0f, 400.0f});
        }
        app->Step();
    }
    state.SetItemsProcessed(state.iterations());
    app.reset();
    Log::SetQuiet(false);
}
BENCHMARK(BM_LevelFrameStep)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LevelFrameStepAutoPilot(benchmark::State& state) {
    Log::SetQuiet(true);
    AutoPilotInput pilot(nullptr);
    std::unique_ptr<App> app = StartLevel(&pilot);
    for (auto _ : state) app->Step();
    state.SetItemsProcessed(state.iterations());
    app.reset();
    Log::SetQuiet(false);
}
BENCHMARK(BM_LevelFrameStepAutoPilot)->Repetitions(5)->ReportAggregatesOnly(true);

// Level 30 is generated: four to seven enemies arrive 3 s apart and one more comes per star.
// The head is kept immune so every measured frame stays inside the level's waves.
void BM_LevelFrameStepAtLevel30(benchmark::State& state) {
    Log::SetQuiet(true);
    MemoryPreferenceStore prefs;
    Platform::SetPrefs(&prefs);
    DataStorage::SaveLastLevel(30);
    for (const CatalogueObjects page : {CatalogueObjects::AirPlane, CatalogueObjects::Cloud,
                                        CatalogueObjects::Tree, CatalogueObjects::Invert})
        DataStorage::SetCatalogueShownStatus(page);
    Random::Seed(30);
    AutoPilotInput pilot(nullptr);
    std::unique_ptr<App> app = StartLevel(&pilot);
    auto* game = app->world().FindObjectOfType<GameManager>();
    PlayerControllerBase* head = game->playerController.Get();
    for (int frame = 0; frame < 60 * 20; ++frame) {
        head->hit = true;
        app->Step();
    }
    for (auto _ : state) {
        head->hit = true;
        app->Step();
    }
    state.counters["enemies"] = static_cast<double>(game->levelManager->enemiesInLevel.size());
    state.SetItemsProcessed(state.iterations());
    app.reset();
    Platform::SetPrefs(nullptr);
    Log::SetQuiet(false);
}
BENCHMARK(BM_LevelFrameStepAtLevel30)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace skyrun
