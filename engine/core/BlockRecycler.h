#pragma once
// Memory for what is made and freed all through play (scene objects, their components and
// their small lists): a freed block waits in a list of its size class, and the next request of
// that class takes it back, so spawning and freeing objects stops reaching the heap once the
// lists hold as many blocks as play needs at once. Blocks are never handed back to the heap;
// what waits is bounded by the most that were alive at one time, plus the reserve readied
// before play. Main thread only, like the scene itself. Builds with AddressSanitizer recycle
// nothing, so it still catches a use after free.
#include <cstddef>

namespace skyrun {

class BlockRecycler {
public:
    // Blocks up to this size are recycled; larger ones go straight to the heap and back.
    static constexpr std::size_t kLargestRecycled = 4096;
    // Sizes are rounded up to this step, which keeps every block aligned for any scalar.
    static constexpr std::size_t kStep = 16;

    // A block of at least `size` bytes: a waiting one of its class, or a new one.
    static void* Take(std::size_t size);
    // Returns a block that Take(size) gave, with the same size.
    static void Give(void* block, std::size_t size) noexcept;
    // Classes up to this size keep kReserveFloor blocks ready once Reserve ran, used or not:
    // the first object of a kind met in play finds its room waiting.
    static constexpr std::size_t kLargestFloored = 1024;
    static constexpr std::size_t kReserveFloor = 4;

    // Readies room at load time so that play reaches the heap only past twice its busiest
    // moment so far: each class gets as many blocks waiting as the most ever handed out at
    // once (and at least the floor). Calling it again adds only what is missing.
    static void Reserve();
    // Blocks waiting in the class that `size` falls in.
    static std::size_t Waiting(std::size_t size);
    // Blocks of that class handed out and not given back yet.
    static std::size_t Live(std::size_t size);
    // False in the builds that hand every block straight back to the heap.
    static bool Recycles();
};

// An allocator for standard containers whose room comes and goes with objects.
template <typename T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}  // NOLINT: rebinding

    T* allocate(std::size_t count) { return static_cast<T*>(BlockRecycler::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockRecycler::Give(block, count * sizeof(T)); }

    template <typename U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace skyrun
