/*
 * Step reads the world's object totals and the allocation count on both sides of one app step and
 * adds the difference to running sums; Report turns those sums into averages. A frame is steady
 * when neither total moved. The constructor starts the stack trace and Report ends it, so Report
 * comes after the last Step.
 */
#include "bench/FrameAllocations.h"

#include <algorithm>

#include "bench/AllocationCounter.h"
#include "engine/app/App.h"

namespace skyrun::bench {

namespace {
// Gives 0 for an empty group, such as a run without steady frames.
double Ratio(long part, long whole) {
    return whole ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}
}  // namespace

FrameAllocations::FrameAllocations(const char* label) : label_(label) { StartAllocationTrace(); }

void FrameAllocations::Step(App& app) {
    const long made = app.world().objectsMade();
    const long freed = app.world().objectsFreed();
    const long before = AllocationCount();
    app.Step();
    const long taken = AllocationCount() - before;
    ++frames_;
    allocations_ += taken;
    worst_ = std::max(worst_, taken);
    allocatingFrames_ += taken > 0 ? 1 : 0;
    const bool steady = app.world().objectsMade() == made && app.world().objectsFreed() == freed;
    if (steady) {
        ++steadyFrames_;
        steadyAllocations_ += taken;
    }
    // Called for every frame, since it also empties the trace's per-frame buffer.
    EndTracedFrame(steady);
}

void FrameAllocations::Report(benchmark::State& state) {
    StopAllocationTrace(label_);
    state.counters["allocs_per_frame"] = Ratio(allocations_, frames_);
    state.counters["allocs_per_steady_frame"] = Ratio(steadyAllocations_, steadyFrames_);
    // The rest after the steady share: 45 allocations in 100 frames, 9 of them in 90 steady ones,
    // give 36 / 10 = 3.6.
    state.counters["allocs_per_spawn_or_free_frame"] =
        Ratio(allocations_ - steadyAllocations_, frames_ - steadyFrames_);
    state.counters["spawn_or_free_frames"] = Ratio(frames_ - steadyFrames_, frames_);
    state.counters["allocating_frames"] = Ratio(allocatingFrames_, frames_);
    state.counters["worst_frame_allocs"] = static_cast<double>(worst_);
}

}  // namespace skyrun::bench
