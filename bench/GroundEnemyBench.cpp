// Frame-step cost of the arena with every ground soldier kind fighting twice over and their
// shots in flight, the head held still in mid-air.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/arena/GameManager.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/enemies/EnemyAIBase.h"
#include "game/scenes/LevelScene.h"

namespace skyrun {
namespace {

// Returns the app already warmed up, so the caller's timed loop holds nothing but steps of the
// running fight.
std::unique_ptr<App> StartFight() {
    auto app = std::make_unique<App>(std::make_unique<FixedFrameClock>(1.0 / 60.0), nullptr);
    LevelScene::Register();
    Screen::SetSize(1920, 1080);
    // Set before the load so that the scene and the fight draw the same random numbers on each
    // run.
    Random::Seed(5);
    app->world().LoadSceneNow(LevelScene::kName);
    app->RunFrames(2);
    auto* game = app->world().FindObjectOfType<GameManager>();
    PlayerControllerBase* head = game->playerController.Get();
    // Keeps the head where it is put below, out of the hands of physics and its own controller.
    head->myRigidBody->SetSimulated(false);
    head->SetEnabled(false);
    head->transform().SetPosition({0.0f, 7.0f, 0.0f});
    const char* kinds[] = {"Enemy/Soldior", "Enemy/Assult", "Enemy/Sniper", "Enemy/Big",
                           "Enemy/Robot"};
    // Runs on across both rounds: the first covers -8 to -1.2, the second starts at 0.5, and the
    // tenth soldier stands at 7.3.
    float x = -8.0f;
    for (int round = 0; round < 2; ++round)
        for (const char* kind : kinds) {
            GameObject* enemy = Instantiate(Template::Find(kind), {x, 0.0f, 0.0f}, IdentityQuat());
            // Only the run context is set; these soldiers are not added to the level manager's
            // list.
            enemy->GetComponent<EnemyAIBase>()->run = game->Context();
            x += 1.7f;
        }
    // Past the first walks, into steady fire.
    app->RunFrames(60 * 20);
    return app;
}

void BM_GroundEnemiesFrameStep(benchmark::State& state) {
    Log::SetQuiet(true);
    std::unique_ptr<App> app = StartFight();
    for (auto _ : state) app->Step();
    state.SetItemsProcessed(state.iterations());
    app.reset();
    Log::SetQuiet(false);
}
BENCHMARK(BM_GroundEnemiesFrameStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace skyrun
