// The coroutine frame pool hands a released frame (last released first) to the next routine
// of a like size only.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/routine/RoutineFramePool.h"

namespace skyrun::test {
namespace {

TEST(RoutineFramePoolTest, AReleasedFrameServesTheNextFrameOfItsSizeClassOnly) {
    struct Case {
        std::size_t released;
        std::size_t asked;
        bool reused;
    };
    const Case cases[] = {
        {200, 200, true},   // the same size
        {200, 250, true},   // rounds up to the same class
        {200, 150, false},  // a smaller class keeps its own list
        {200, 300, false},  // a larger class too
    };
    for (const Case& c : cases) {
        void* first = RoutineFramePool::Allocate(c.released);
        std::memset(first, 0xAB, c.released);  // the whole asked size is usable
        RoutineFramePool::Release(first, c.released);
        void* next = RoutineFramePool::Allocate(c.asked);
        std::memset(next, 0xCD, c.asked);
        EXPECT_EQ(next == first, c.reused) << c.released << " then " << c.asked;
        RoutineFramePool::Release(next, c.asked);
    }
}

TEST(RoutineFramePoolTest, FramesBeyondTheLargestKeptSizeWorkAndTwoLiveFramesNeverShareMemory) {
    const std::size_t big = RoutineFramePool::kLargestKept + 1;
    void* large = RoutineFramePool::Allocate(big);
    std::memset(large, 0x11, big);
    RoutineFramePool::Release(large, big);
    void* a = RoutineFramePool::Allocate(128);
    void* b = RoutineFramePool::Allocate(128);
    EXPECT_NE(a, b);
    RoutineFramePool::Release(a, 128);
    RoutineFramePool::Release(b, 128);
}

}  // namespace
}  // namespace skyrun::test
