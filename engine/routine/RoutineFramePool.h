#pragma once
// Keeps the memory of finished coroutine frames for the next routine of a like size, so timed
// steps started every frame do not touch the heap once the game is running.
#include <cstddef>

namespace skyrun {

class RoutineFramePool {
public:
    // Frames up to this size are kept; larger ones go straight to the heap.
    static constexpr std::size_t kLargestKept = 4096;
    static constexpr std::size_t kGranule = 64;

    static void* Allocate(std::size_t size);
    static void Release(void* frame, std::size_t size) noexcept;
};

}  // namespace skyrun
