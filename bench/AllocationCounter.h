#pragma once
// Counts every heap allocation the bench program makes, so a bench can report the allocations
// of its steady-state frames. With SKYRUN_ALLOC_TRACE set in the environment, a bench can also
// have the call stacks of the allocations it measures printed, to find where they come from:
// of every measured frame, or with SKYRUN_ALLOC_TRACE=steady of the frames that made or freed
// no object.
namespace skyrun::bench {

// Allocations made through operator new since the program started.
long AllocationCount();

// Records the call stack of each allocation from here on, when SKYRUN_ALLOC_TRACE is set.
void StartAllocationTrace();
// Ends a measured frame: its stacks are kept for the report, unless only steady frames are
// traced and this one made or freed an object.
void EndTracedFrame(bool steadyFrame);
// Stops recording and prints the recorded stacks to stderr, most frequent first, as module and
// offset pairs that addr2line turns into file and line (build with debug information).
void StopAllocationTrace(const char* label);

}  // namespace skyrun::bench
