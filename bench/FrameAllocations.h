#pragma once
// Tallies the heap allocations of measured frames for a bench's counters: over all frames, and
// apart for the steady frames, in which no object was made or freed.
#include <benchmark/benchmark.h>

namespace skyrun {
class App;
}

namespace skyrun::bench {

class FrameAllocations {
public:
    // Starts the stack trace of SKYRUN_ALLOC_TRACE runs (see AllocationCounter.h).
    explicit FrameAllocations(const char* label);
    // Steps `app` one frame and counts what it allocated.
    void Step(App& app);
    // Stops the trace and sets allocs_per_frame, allocs_per_steady_frame,
    // allocs_per_spawn_or_free_frame, allocating_frames and worst_frame_allocs.
    void Report(benchmark::State& state);

private:
    const char* label_;
    long frames_ = 0;
    long allocations_ = 0;
    long worst_ = 0;
    long allocatingFrames_ = 0;
    long steadyFrames_ = 0;
    long steadyAllocations_ = 0;
};

}  // namespace skyrun::bench
