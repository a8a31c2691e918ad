// Cost of loading the arena scene "Level": building every object, its templates and panels,
// and running its first frame (the run's start, the first enemy and star).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "game/scenes/LevelScene.h"

namespace skyrun {
namespace {

void BM_LoadLevel(benchmark::State& state) {
    Log::SetQuiet(true);
    MemoryPreferenceStore prefs;
    Platform::SetPrefs(&prefs);
    ScriptedInput input;
    App app(std::make_unique<FixedFrameClock>(1.0 / 60.0), &input);
    LevelScene::Register();
    Screen::SetSize(1920, 1080);
    for (auto _ : state) {
        app.world().LoadSceneNow(LevelScene::kName);
        app.RunFrames(1);
    }
    state.SetItemsProcessed(state.iterations());
    Platform::SetPrefs(nullptr);
    Log::SetQuiet(false);
}
BENCHMARK(BM_LoadLevel)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace skyrun
