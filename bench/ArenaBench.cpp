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
#include "engine/platform/Platform.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "engine/scene/World.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/autoplay/AutoPilotInput.h"
#include "game/common/CatalogueObjects.h"
#include "game/save/DataStorage.h"
#include "game/scenes/LevelScene.h"
#include "game/session/GameSession.h"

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

// The head of the run in play: a tree that eats the head ends the run and the autopilot starts
// the level again, which frees the old run's objects, so they are looked up again by ref.
class RunFollower {
public:
    explicit RunFollower(World& world) : world_(world) {}

    // Keeps shots off the current head; false between runs.
    bool ShieldHead() {
        if (!head_) {
            game_ = world_.FindObjectOfType<GameManager>();
            if (!game_ || !game_->playerController) return false;
            head_ = game_->playerController.Get();
            ++runs_;
        }
        head_->hit = true;
        return true;
    }
    GameManager* game() const { return game_.Get(); }
    int runs() const { return runs_; }

private:
    World& world_;
    Ref<GameManager> game_;
    Ref<PlayerControllerBase> head_;
    int runs_ = 0;
};

// Level 30 is generated: four to seven enemies arrive 3 s apart and one more comes per star.
// The head is kept immune to shots, and god mode spares it the man-eating tree, so nearly every
// measured frame stays inside the level's waves; the vacuum tree can still end a run.
void BM_LevelFrameStepAtLevel30(benchmark::State& state) {
    Log::SetQuiet(true);
    MemoryPreferenceStore prefs;
    Platform::SetPrefs(&prefs);
    Saved().SaveLastLevel(30);
    for (const CatalogueObjects page : {CatalogueObjects::AirPlane, CatalogueObjects::Cloud,
                                        CatalogueObjects::Tree, CatalogueObjects::Invert})
        Saved().SetCatalogueShownStatus(page);
    Random::Seed(30);
    Session().godMode = true;
    AutoPilotInput pilot(nullptr);
    std::unique_ptr<App> app = StartLevel(&pilot);
    RunFollower run(app->world());
    for (int frame = 0; frame < 60 * 20; ++frame) {
        run.ShieldHead();
        app->Step();
    }
    const int runsBefore = run.runs();
    for (auto _ : state) {
        run.ShieldHead();
        app->Step();
    }
    if (GameManager* game = run.game())
        state.counters["enemies"] = static_cast<double>(game->wiring.levelManager->enemiesInLevel.size());
    state.counters["runs_restarted"] = static_cast<double>(run.runs() - runsBefore);
    state.SetItemsProcessed(state.iterations());
    app.reset();
    Session().godMode = false;
    Platform::SetPrefs(nullptr);
    Log::SetQuiet(false);
}
BENCHMARK(BM_LevelFrameStepAtLevel30)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace skyrun
