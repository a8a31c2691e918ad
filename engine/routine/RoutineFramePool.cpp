#include "engine/routine/RoutineFramePool.h"

#include <array>
#include <new>
#include <utility>

namespace skyrun {

namespace {

constexpr std::size_t kClassCount = RoutineFramePool::kLargestKept / RoutineFramePool::kGranule;

struct FreeBlock {
    FreeBlock* next = nullptr;
};

// Set once a thread's lists are gone: frames released later (by objects torn down after them)
// go straight back to the heap. Trivial, so it outlives every destructor.
thread_local bool g_listsGone = false;

// One free list per size class and thread; what is left goes back to the heap at thread exit.
struct FreeLists {
    std::array<FreeBlock*, kClassCount> heads{};
    ~FreeLists() {
        g_listsGone = true;
        for (FreeBlock*& head : heads)
            while (head) ::operator delete(std::exchange(head, head->next));
    }
};

thread_local FreeLists g_lists;

std::size_t ClassOf(std::size_t size) { return (size + RoutineFramePool::kGranule - 1) / RoutineFramePool::kGranule - 1; }

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    if (size == 0 || size > kLargestKept || g_listsGone) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    if (FreeBlock* block = g_lists.heads[index]) {
        g_lists.heads[index] = block->next;
        return block;
    }
    return ::operator new((index + 1) * kGranule);
}

void RoutineFramePool::Release(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (size == 0 || size > kLargestKept || g_listsGone) {
        ::operator delete(frame);
        return;
    }
    const std::size_t index = ClassOf(size);
    g_lists.heads[index] = ::new (frame) FreeBlock{g_lists.heads[index]};
}

}  // namespace skyrun
