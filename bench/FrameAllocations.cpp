#include "bench/FrameAllocations.h"

#include <algorithm>

#include "bench/AllocationCounter.h"
#include "engine/app/App.h"

namespace skyrun::bench {

namespace {
double Ratio(long part, long whole) {
    return whole ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}
}  // namespace

FrameAllocations::FrameAllocations(const char* label) : label_(label) { StartAllocationTrace(); }

void FrameAllocations::Step(App& app) {
    const int objects = app.world().objectCount();
    const long before = AllocationCount();
    app.Step();
    const long made = AllocationCount() - before;
    ++frames_;
    allocations_ += made;
    worst_ = std::max(worst_, made);
    allocatingFrames_ += made > 0 ? 1 : 0;
    // A frame that made or freed an object nets a change of the count almost always; one that
    // made one and freed another at once counts as steady, which only errs on the strict side.
    if (app.world().objectCount() == objects) {
        ++steadyFrames_;
        steadyAllocations_ += made;
    }
}

void FrameAllocations::Report(benchmark::State& state) {
    StopAllocationTrace(label_);
    state.counters["allocs_per_frame"] = Ratio(allocations_, frames_);
    state.counters["allocs_per_steady_frame"] = Ratio(steadyAllocations_, steadyFrames_);
    state.counters["allocs_per_spawn_or_free_frame"] =
        Ratio(allocations_ - steadyAllocations_, frames_ - steadyFrames_);
    state.counters["spawn_or_free_frames"] = Ratio(frames_ - steadyFrames_, frames_);
    state.counters["allocating_frames"] = Ratio(allocatingFrames_, frames_);
    state.counters["worst_frame_allocs"] = static_cast<double>(worst_);
}

}  // namespace skyrun::bench
