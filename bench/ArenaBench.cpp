// Frame-step cost of the "Level" scene run headless, with the head flying on a held touch.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "game/scenes/LevelScene.h"

namespace skyrun {
namespace {

void BM_LevelFrameStep(benchmark::State& state) {
    Log::SetQuiet(true);
    ScriptedInput input;
    App app(std::make_unique<FixedFrameClock>(1.0 / 60.0), &input);
    LevelScene::Register();
    Screen::SetSize(1920, 1080);
    app.world().LoadSceneNow(LevelScene::kName);
    app.RunFrames(2);
    // Alternate halves every second so the head keeps crossing the arena.
    long frame = 0;
    bool right = true;
    input.TouchDown(0, {1500.0f, 400.0f});
    for (auto _ : state) {
        if (++frame % 60 == 0) {
            right = !right;
            input.TouchMove(0, {right ? 1500.0f : 300.0f, 400.0f});
        }
        app.Step();
    }
    state.SetItemsProcessed(state.iterations());
    Log::SetQuiet(false);
}
BENCHMARK(BM_LevelFrameStep);

}  // namespace
}  // namespace skyrun
