// Frame-step cost of the "Level" scene with every field enemy alive at once: both trees with
// the head in reach, three striking clouds, a hovering plane, a gust and a landed box.
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/arena/LootScript.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/enemies/AirForceEnemyAI.h"
#include "game/enemies/CloudAIBase.h"
#include "game/enemies/VacuumScript.h"
#include "game/scenes/LevelScene.h"
#include "game/session/GameSession.h"

namespace skyrun {
namespace {

// The template must carry its EnemyAIBase on the root object, since children are not searched. The
// base pointer is returned so the caller can cast it to the kind it asked for and tune it.
EnemyAIBase* Spawn(GameManager& game, const char* name, EnemyTypes type, Vec3 at) {
    GameObject* object = Instantiate(Template::Find(name), at, IdentityQuat());
    auto* enemy = object->GetComponent<EnemyAIBase>();
    enemy->run = game.Context();
    enemy->enemyType = type;
    game.wiring.levelManager->enemiesInLevel.emplace_back(enemy);
    return enemy;
}

void Populate(GameManager& game) {
    Spawn(game, "Enemy/CanibalTree", EnemyTypes::CannibalTree, {-6.0f, -1.5f, 0.0f});
    Spawn(game, "Enemy/VacuumTree", EnemyTypes::VacuumTree, {6.0f, -0.3f, 0.0f});
    const char* clouds[] = {"Enemy/Cloud01", "Enemy/Cloud02", "Enemy/Cloud03"};
    for (int i = 0; i < 3; ++i) {
        // The clouds hang 5 apart: i = 0, 1, 2 gives x = -5, 0, 5. The unchecked cast relies on
        // all three templates carrying a CloudAIBase.
        auto* cloud = static_cast<CloudAIBase*>(Spawn(game, clouds[i], EnemyTypes::Cloud01,
                                                      {-5.0f + 5.0f * static_cast<float>(i), 9.5f, 0.0f}));
        cloud->maxThunder = std::numeric_limits<int>::max();
    }
    static_cast<AirForceEnemyAI*>(Spawn(game, "Enemy/AirPlane", EnemyTypes::AirPlane, {0.0f, 7.5f, -0.25f}))
        ->speed = 0.0f;
    // The gust and the box below are made without Spawn, so they are not entered in
    // enemiesInLevel.
    Instantiate(Template::Find("Enemy/wind"), {-2.0f, 4.0f, 0.0f}, IdentityQuat())
        ->GetComponent<VacuumScript>()
        ->lifeTime = 1e6f;
    Instantiate(Template::Find("Loot Box"), {2.0f, 0.0f, 0.0f}, IdentityQuat())
        ->GetComponent<LootScript>()
        ->Init(game.Context());
}

void BM_LevelFrameStepFieldEnemies(benchmark::State& state) {
    Log::SetQuiet(true);
    Session().godMode = true;  // the head stays in the man-eating tree's reach for good
    auto app = std::make_unique<App>(std::make_unique<FixedFrameClock>(1.0 / 60.0), nullptr);
    LevelScene::Register();
    Screen::SetSize(1920, 1080);
    app->world().LoadSceneNow(LevelScene::kName);
    app->RunFrames(2);
    auto* game = app->world().FindObjectOfType<GameManager>();
    Populate(*game);
    // Two seconds of play at 1/60 s per frame, run before timing starts.
    app->RunFrames(120);
    for (auto _ : state) {
        // The head is still simulated and enabled here, so it is put back before each step. The
        // spot is straight above the man-eating tree at x = -6, which keeps it in reach whatever
        // moved it last frame.
        game->playerController->transform().SetPosition({-6.0f, 2.6f, 0.0f});
        app->Step();
    }
    state.SetItemsProcessed(state.iterations());
    // God mode belongs to the session, not to the app, so it has to be cleared by hand or later
    // benches in the same process would inherit it.
    app.reset();
    Session().godMode = false;
    Log::SetQuiet(false);
}
BENCHMARK(BM_LevelFrameStepFieldEnemies)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace skyrun
