// Pixels one frame writes and blends per pixel of the game view, at 1280x720: the arena at
// level 30 with its waves on the field, and the main menu once its swoop has settled. Drawn
// offscreen by the software renderer, so the time is the pixels' cost on this CPU. Argument 1
// draws the reference way instead (every quad blended, nothing hidden skipped), to set the
// figures side by side in one run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/Level30Arena.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "game/autoplay/AutoPilotInput.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/MainMenuScene.h"

namespace skyrun {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Draws the frame the app is on, again and again, and reports what it cost per view pixel.
void MeasureFrame(benchmark::State& state, App& app) {
    app.render().SetDrawEnabled(true);
    app.render().SetAlwaysBlend(state.range(0) != 0);
    app.render().Render();  // rasterises any art the reference path lacks
    for (auto _ : state) app.render().Render();
    const RenderStats& stats = app.render().stats();
    const double pixels = static_cast<double>(kWidth) * kHeight;
    state.counters["written_per_pixel"] = stats.pixelsWritten / pixels;
    state.counters["blended_per_pixel"] = stats.pixelsBlended / pixels;
    state.counters["draw_calls"] = stats.drawCalls;
}

void BothWays(benchmark::internal::Benchmark* bench) {
    bench->ArgName("always_blend")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

std::unique_ptr<App> OffscreenApp(InputSource* input) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto app = std::make_unique<App>(std::make_unique<FixedFrameClock>(1.0 / 60.0), input);
    app->render().StartOffscreen(kWidth, kHeight);
    // Play up to the measured frame costs no pixels.
    app->render().SetDrawEnabled(false);
    return app;
}

// Level 30 as the arena benches play it: the autopilot flies for 20 s, so the frame shows the
// level's waves.
void BM_OverdrawArenaLevel30(benchmark::State& state) {
    Log::SetQuiet(true);
    bench::Level30Arena level30;
    AutoPilotInput pilot(nullptr);
    std::unique_ptr<App> app = OffscreenApp(&pilot);
    LevelScene::Register();
    app->world().LoadSceneNow(LevelScene::kName);
    app->RunFrames(60 * 20);
    MeasureFrame(state, *app);
    app.reset();
    Log::SetQuiet(false);
}
BENCHMARK(BM_OverdrawArenaLevel30)->Apply(BothWays);

void BM_OverdrawMainMenu(benchmark::State& state) {
    Log::SetQuiet(true);
    MemoryPreferenceStore prefs;
    Platform::SetPrefs(&prefs);
    std::unique_ptr<App> app = OffscreenApp(nullptr);
    MainMenuScene::Register();
    app->world().LoadSceneNow(MainMenuScene::kName);
    app->RunFrames(150);  // the swoop has settled
    MeasureFrame(state, *app);
    app.reset();
    Platform::SetPrefs(nullptr);
    Log::SetQuiet(false);
}
BENCHMARK(BM_OverdrawMainMenu)->Apply(BothWays);

}  // namespace
}  // namespace skyrun
