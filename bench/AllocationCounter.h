#pragma once
// Counts every heap allocation the bench program makes, so a bench can report the allocations
// of its steady-state frames. With SKYRUN_ALLOC_TRACE set in the environment, a bench can also
// have the call stacks of the allocations it measures printed, to find where they come from.
namespace skyrun::bench {

// Allocations made through operator new since the program started.
long AllocationCount();

// Records the call stack of each allocation from here on, when SKYRUN_ALLOC_TRACE is set.
void StartAllocationTrace();
// Stops recording and prints the recorded stacks to stderr, most frequent first, as module and
// offset pairs that addr2line turns into file and line (build with debug information).
void StopAllocationTrace(const char* label);

}  // namespace skyrun::bench
