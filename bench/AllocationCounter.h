#pragma once
// Counts every heap allocation the bench program makes, so a bench can report the allocations
// of its steady-state frames.
namespace skyrun::bench {

// Allocations made through operator new since the program started.
long AllocationCount();

}  // namespace skyrun::bench
