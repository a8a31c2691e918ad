#include "engine/core/BlockRecycler.h"

#include <algorithm>
#include <array>
#include <new>

namespace skyrun {

namespace {
static_assert(BlockRecycler::kStep >= alignof(std::max_align_t));
constexpr std::size_t kClasses = BlockRecycler::kLargestRecycled / BlockRecycler::kStep;

// A waiting block holds the link to the next one of its class in its own first bytes.
struct WaitingBlock {
    WaitingBlock* next;
};

struct SizeClass {
    WaitingBlock* first = nullptr;
    std::size_t count = 0;
    // Blocks handed out and not given back, and the most there ever were at once.
    std::size_t live = 0;
    std::size_t peak = 0;
};

// Never destroyed: objects torn down during exit still give their blocks back here.
std::array<SizeClass, kClasses>& Classes() {
    static auto* classes = new std::array<SizeClass, kClasses>{};
    return *classes;
}

// Under AddressSanitizer every block goes back to the heap, so a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycles = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycles = false;
#else
constexpr bool kRecycles = true;
#endif
#else
constexpr bool kRecycles = true;
#endif

// Zero-byte requests share the smallest class.
std::size_t ClassIndex(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / BlockRecycler::kStep;
}
}  // namespace

void* BlockRecycler::Take(std::size_t size) {
    if (!kRecycles || size > kLargestRecycled) return ::operator new(size);
    const std::size_t index = ClassIndex(size);
    SizeClass& sizeClass = Classes()[index];
    sizeClass.peak = std::max(sizeClass.peak, ++sizeClass.live);
    if (WaitingBlock* block = sizeClass.first) {
        sizeClass.first = block->next;
        --sizeClass.count;
        return block;
    }
    return ::operator new((index + 1) * kStep);
}

void BlockRecycler::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kRecycles || size > kLargestRecycled) {
        ::operator delete(block);
        return;
    }
    SizeClass& sizeClass = Classes()[ClassIndex(size)];
    --sizeClass.live;
    sizeClass.first = new (block) WaitingBlock{sizeClass.first};
    ++sizeClass.count;
}

void BlockRecycler::Reserve() {
    if (!kRecycles) return;
    for (std::size_t index = 0; index < kClasses; ++index) {
        SizeClass& sizeClass = Classes()[index];
        const std::size_t blockSize = (index + 1) * kStep;
        const std::size_t floor = blockSize <= kLargestFloored ? kReserveFloor : 0;
        const std::size_t wanted = std::max(sizeClass.peak, floor);
        if (sizeClass.count >= wanted) continue;
        // One piece of memory cut into the missing blocks: waiting blocks never go back to the
        // heap one by one, so they need not come from it one by one either.
        const std::size_t missing = wanted - sizeClass.count;
        auto* slab = static_cast<std::byte*>(::operator new(missing * blockSize));
        for (std::size_t i = 0; i < missing; ++i)
            sizeClass.first = new (slab + i * blockSize) WaitingBlock{sizeClass.first};
        sizeClass.count = wanted;
    }
}

bool BlockRecycler::Recycles() { return kRecycles; }

std::size_t BlockRecycler::Waiting(std::size_t size) {
    return !kRecycles || size > kLargestRecycled ? 0 : Classes()[ClassIndex(size)].count;
}

std::size_t BlockRecycler::Live(std::size_t size) {
    return !kRecycles || size > kLargestRecycled ? 0 : Classes()[ClassIndex(size)].live;
}

}  // namespace skyrun
