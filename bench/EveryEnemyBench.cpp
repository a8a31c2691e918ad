// Frame-step cost of the "Level" scene at level 30 with one enemy of every kind alive at once
// and their shots in flight, and the heap allocations its steady-state frames make.
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

#include "bench/FrameAllocations.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/arena/ArenaEnemy.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/common/CatalogueObjects.h"
#include "game/enemies/AirForceEnemyAI.h"
#include "game/enemies/CloudAIBase.h"
#include "game/enemies/EnemyAIBase.h"
#include "game/enemies/ProjectileBase.h"
#include "game/enemies/VacuumScript.h"
#include "game/save/DataStorage.h"
#include "game/scenes/LevelScene.h"

namespace skyrun {
namespace {

// Doubles as the saved level, the random seed and the input to the difficulty formula, so a new
// value changes the random sequence as well as the strength of the enemies.
constexpr int kLevel = 30;

// The kind also picks the template: its numeric value is the index into the level manager's
// enemyTemplates.
struct Placement {
    EnemyTypes kind;
    Vec3 at;
};

// Ground soldiers spread over the floor, trees at the sides, clouds aloft, the plane held
// over the middle so it keeps its rockets and box in play.
constexpr Placement kPlacements[] = {
    {EnemyTypes::Soldier, {-8.0f, 0.0f, 0.0f}},    {EnemyTypes::Assault, {-4.5f, 0.0f, 0.0f}},
    {EnemyTypes::Sniper, {-1.0f, 0.0f, 0.0f}},     {EnemyTypes::Big, {2.5f, 0.0f, 0.0f}},
    {EnemyTypes::Robot, {7.5f, 0.0f, 0.0f}},       {EnemyTypes::CannibalTree, {-7.0f, -1.5f, 0.0f}},
    {EnemyTypes::VacuumTree, {7.0f, -0.3f, 0.0f}}, {EnemyTypes::AirPlane, {0.0f, 7.5f, -0.25f}},
    {EnemyTypes::wind, {-2.0f, 4.0f, 0.0f}},       {EnemyTypes::Cloud01, {-5.0f, 9.5f, 0.0f}},
    {EnemyTypes::Cloud02, {0.0f, 9.5f, 0.0f}},     {EnemyTypes::Cloud03, {5.0f, 9.5f, 0.0f}},
};

// Tunes each kind so it stays on the field for the whole measurement.
void KeepAlive(GameObject& object) {
    // Each tweak applies only if its component is found, so one call serves every kind and an
    // object with none of the three is left as it was.
    if (auto* cloud = object.GetComponent<CloudAIBase>()) cloud->maxThunder = std::numeric_limits<int>::max();
    if (auto* plane = object.GetComponent<AirForceEnemyAI>()) plane->speed = 0.0f;
    if (auto* gust = object.GetComponent<VacuumScript>()) gust->lifeTime = 1e6f;
}

// Does by hand what a spawn needs here: it makes the object, hands it the run's context, sets type
// and difficulty, and enters it in enemiesInLevel, which the "enemies" counter reads at the end.
void Populate(GameManager& game) {
    LevelManager& level = *game.wiring.levelManager;
    for (const Placement& placement : kPlacements) {
        const Template& kind = level.enemyTemplates[static_cast<std::size_t>(placement.kind)];
        GameObject* object = Instantiate(kind, placement.at, IdentityQuat());
        KeepAlive(*object);
        ArenaEnemy* enemy = object->GetComponentInChildren<ArenaEnemy>();
        // An object without an ArenaEnemy on itself or its children stays in the scene, but gets
        // no difficulty and is not listed.
        if (!enemy) continue;
        // The run context is a member of EnemyAIBase, so other ArenaEnemy types skip this step.
        if (auto* ai = dynamic_cast<EnemyAIBase*>(enemy)) ai->run = game.Context();
        enemy->enemyType = placement.kind;
        // Level 30 gives 30 / 6 + 1 = 6. The cast keeps the division fractional for levels that
        // are not multiples of six.
        enemy->SetDifficulty(static_cast<float>(kLevel) / 6.0f + 1.0f);
        level.enemiesInLevel.emplace_back(enemy);
    }
}

// Hands back the app and, through the reference, a plain pointer to its GameManager, which the
// caller may use only while the app lives.
std::unique_ptr<App> StartFight(GameManager*& game) {
    auto app = std::make_unique<App>(std::make_unique<FixedFrameClock>(1.0 / 60.0), nullptr);
    LevelScene::Register();
    Screen::SetSize(1920, 1080);
    // Seeded ahead of the load, so random draws made while the scene is built repeat from run to
    // run too.
    Random::Seed(kLevel);
    app->world().LoadSceneNow(LevelScene::kName);
    app->RunFrames(2);
    game = app->world().FindObjectOfType<GameManager>();
    PlayerControllerBase* head = game->playerController.Get();
    // Physics and the controller are both switched off before the head is placed, so it hangs at
    // this point as a fixed target.
    head->myRigidBody->SetSimulated(false);
    head->SetEnabled(false);
    head->transform().SetPosition({0.0f, 6.0f, 0.0f});
    Populate(*game);
    return app;
}

void BM_EveryEnemyKindAtLevel30(benchmark::State& state) {
    Log::SetQuiet(true);
    MemoryPreferenceStore prefs;
    Platform::SetPrefs(&prefs);
    Saved().SaveLastLevel(kLevel);
    for (const CatalogueObjects page : {CatalogueObjects::AirPlane, CatalogueObjects::Cloud,
                                        CatalogueObjects::Tree, CatalogueObjects::Invert})
        Saved().SetCatalogueShownStatus(page);
    GameManager* game = nullptr;
    std::unique_ptr<App> app = StartFight(game);
    PlayerControllerBase* head = game->playerController.Get();
    // Past the first walks and wind-ups, into steady fire.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        // Set again before each step, in the warm-up too, so a flag cleared during one frame does
        // not leave the head open to shots in the next.
        head->hit = true;
        app->Step();
    }
    // Created after the warm-up, so the 1200 frames above stay out of both the tally and the stack
    // trace.
    bench::FrameAllocations tally("BM_EveryEnemyKindAtLevel30");
    for (auto _ : state) {
        head->hit = true;
        tally.Step(*app);
    }
    // Comes before the lookups below because it stops the trace, which keeps whatever they
    // allocate out of the printed stacks.
    tally.Report(state);
    state.counters["shots_in_flight"] = static_cast<double>(app->world().FindObjectsOfType<ProjectileBase>().size());
    state.counters["enemies"] = static_cast<double>(game->wiring.levelManager->enemiesInLevel.size());
    // The app goes first, while the store is still installed; the store is then detached before
    // the local it points to is destroyed.
    app.reset();
    Platform::SetPrefs(nullptr);
    Log::SetQuiet(false);
}
BENCHMARK(BM_EveryEnemyKindAtLevel30)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace skyrun
