#pragma once
// Counts the heap allocations of the whole bench binary: it replaces the global operator new,
// so a benchmark reads the count before and after the code it measures.
#include <cstdint>

namespace skyrun {

class AllocationCounter {
public:
    static std::uint64_t Count();
};

}  // namespace skyrun
