// Animator cost: 300 animators with two tracks and an event each advancing one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace skyrun {
namespace {

// Times one animation tick over 300 objects that share a single controller parsed from the JSON
// below. Each "Panel" object carries a Ticker, whose handler answers the clip's "Tick" event, and
// an "Icon" child, which the second track addresses by path. Nothing here sets "hide" or "open",
// so the bench itself never asks for a transition.
constexpr const char* kPanel = R"({
  "parameters": [{"name": "hide", "type": "trigger"}, {"name": "open", "type": "bool"}],
  "states": [{"name": "Show", "clip": "pulse"}, {"name": "Hidden"}],
  "transitions": [{"from": "Any State", "to": "Hidden", "conditions": [{"parameter": "hide"}]},
                  {"from": "Show", "to": "Show", "conditions": [{"parameter": "open"}], "exitTime": 1}],
  "clips": {"pulse": {"length": 1, "loop": true,
    "tracks": [
      {"path": "", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 1.1}, {"time": 1, "value": 1}]},
      {"path": "Icon", "property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, 1]}]}],
    "events": [{"time": 0.5, "function": "Tick"}]}}
})";

// The name registered here has to match the "function" of the clip's event.
class Ticker : public Component {
public:
    Ticker() {
        RegisterEvent("Tick", [this](const AnimationEventArg&) { ++ticks; });
    }
    int ticks = 0;
};

void BM_Animation300Animators(benchmark::State& state) {
    Log::SetQuiet(true);
    // Declared before the world, so it is destroyed after the world and its animators.
    AnimationSystem animation;
    World world;
    std::string error;
    // Parsed once outside the loop, so JSON reading is not part of the measured time.
    auto controller = AnimatorControllerLoader::Parse(kPanel, "bench-panel.json", {}, error);
    for (int i = 0; i < 300; ++i) {
        GameObject* panel = world.CreateObject("Panel");
        world.CreateObject("Icon", &panel->transform());
        panel->AddComponent<Ticker>();
        panel->AddComponent<Animator>()->SetController(controller);
    }
    // The clip lasts 1 s, so 60 iterations make one pass.
    for (auto _ : state) animation.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    Log::SetQuiet(false);
}
BENCHMARK(BM_Animation300Animators)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace skyrun
