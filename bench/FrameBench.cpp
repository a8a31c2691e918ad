// Frame-step cost with many active objects, and the heap allocations a steady frame makes.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace skyrun {
namespace {

class Spinner : public Component {
public:
    float angle = 0.0f;
    void Update() override {
        angle += 90.0f * Time::deltaTime();
        transform().SetLocalRotation(Euler(0, 0, angle));
    }
};

void BM_FrameStep1000Objects(benchmark::State& state) {
    Log::SetQuiet(true);
    App app(std::make_unique<FixedFrameClock>(), nullptr);
    for (int i = 0; i < 1000; ++i) app.world().CreateObject("spinner")->AddComponent<Spinner>();
    app.RunFrames(10);  // past Start and list merges: measure the steady state
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        app.Step();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameStep1000Objects)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace skyrun
