// The figures the game is held to, each as one benchmark whose counters scripts/bench puts in
// its table: heap allocations in a steady arena frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/FrameAllocations.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/FileAnalytics.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "game/autoplay/AutoPilotInput.h"
#include "game/scenes/LevelScene.h"

namespace skyrun {
namespace {

constexpr std::uint32_t kSeed = 7;

std::unique_ptr<App> HeadlessApp(InputSource* input) {
    auto app = std::make_unique<App>(std::make_unique<FixedFrameClock>(1.0 / 60.0), input);
    LevelScene::Register();
    Screen::SetSize(1920, 1080);
    return app;
}

// The autopilot flies for ten seconds first, so what is measured is the steady state. Its own
// seed and saved data make the run the same alone or after other benches. Events go to the
// game's own analytics file, as they do in play, not to a recorder that keeps them all.
void BM_TargetAllocationsPerArenaFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    MemoryPreferenceStore prefs;
    Platform::SetPrefs(&prefs);
    const std::filesystem::path events =
        std::filesystem::temp_directory_path() /
        ("skyrun-bench-" + std::to_string(::getpid()) + ".jsonl");
    FileAnalytics analytics(events);
    Platform::SetAnalytics(&analytics);
    Random::Seed(kSeed);
    AutoPilotInput pilot(nullptr);
    std::unique_ptr<App> app = HeadlessApp(&pilot);
    app->world().LoadSceneNow(LevelScene::kName);
    app->RunFrames(600);
    bench::FrameAllocations tally("BM_TargetAllocationsPerArenaFrame");
    for (auto _ : state) tally.Step(*app);
    tally.Report(state);
    app.reset();
    Platform::SetAnalytics(nullptr);
    std::error_code ignored;
    std::filesystem::remove(events, ignored);
    Platform::SetPrefs(nullptr);
    Log::SetQuiet(false);
}
BENCHMARK(BM_TargetAllocationsPerArenaFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace skyrun
