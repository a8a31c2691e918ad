#include <gtest/gtest.h>

#include <vector>

#include "engine/core/BlockRecycler.h"

namespace skyrun::test {
namespace {

class BlockRecyclerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!BlockRecycler::Recycles()) GTEST_SKIP() << "this build hands every block back to the heap";
    }
};

struct SizePair {
    std::size_t given;
    std::size_t asked;
    bool shared;  // do the two sizes fall in one class?
};

// Sizes share a class within one 16-byte step, and only there.
TEST_F(BlockRecyclerTest, AFreedBlockServesTheNextRequestOfItsClassOnly) {
    const SizePair cases[] = {
        {16, 1, true},   {16, 16, true},   {16, 17, false},  {100, 97, true},
        {100, 112, true}, {100, 113, false}, {4096, 4081, true}, {32, 16, false},
    };
    for (const SizePair& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given << " then " << c.asked);
        void* block = BlockRecycler::Take(c.given);
        const std::size_t waiting = BlockRecycler::Waiting(c.given);
        BlockRecycler::Give(block, c.given);
        EXPECT_EQ(BlockRecycler::Waiting(c.given), waiting + 1);
        void* next = BlockRecycler::Take(c.asked);
        EXPECT_EQ(next == block, c.shared);
        BlockRecycler::Give(next, c.asked);
    }
}

TEST_F(BlockRecyclerTest, BlocksAboveTheLargestClassGoBackToTheHeap) {
    const std::size_t big = BlockRecycler::kLargestRecycled + 1;
    void* block = BlockRecycler::Take(big);
    ASSERT_NE(block, nullptr);
    BlockRecycler::Give(block, big);
    EXPECT_EQ(BlockRecycler::Waiting(big), 0u);
}

TEST_F(BlockRecyclerTest, BlocksAreAlignedForAnyScalarAndHoldTheirBytes) {
    std::vector<void*> blocks;
    for (std::size_t size : {1u, 24u, 40u, 200u, 4096u}) {
        auto* bytes = static_cast<unsigned char*>(BlockRecycler::Take(size));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % alignof(std::max_align_t), 0u);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i);
        blocks.push_back(bytes);
    }
    // Neighbouring blocks do not overlap: each still holds what was written into it.
    std::size_t index = 0;
    for (std::size_t size : {1u, 24u, 40u, 200u, 4096u}) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[index++]);
        EXPECT_EQ(bytes[size - 1], static_cast<unsigned char>(size - 1)) << size;
        BlockRecycler::Give(const_cast<unsigned char*>(bytes), size);
    }
}

// A list grown again after a like one was freed takes every block of its growth back.
TEST_F(BlockRecyclerTest, AContainerGrownAgainReusesTheRoomOfAFreedOne) {
    using List = std::vector<int, RecyclingAllocator<int>>;
    std::vector<const int*> firstRooms;
    {
        List list;
        for (int i = 0; i < 300; ++i) {
            list.push_back(i);
            if (firstRooms.empty() || firstRooms.back() != list.data()) firstRooms.push_back(list.data());
        }
        EXPECT_EQ(list[299], 299);
    }
    List again;
    std::vector<const int*> secondRooms;
    for (int i = 0; i < 300; ++i) {
        again.push_back(i);
        if (secondRooms.empty() || secondRooms.back() != again.data()) secondRooms.push_back(again.data());
    }
    EXPECT_EQ(secondRooms.back(), firstRooms.back());
    EXPECT_EQ(secondRooms.size(), firstRooms.size());
}

// Reserve readies room for twice the busiest moment of each class, a floor for small classes
// never used, nothing for large unused ones, and adds nothing when called again.
TEST_F(BlockRecyclerTest, ReserveReadiesRoomForTwiceTheBusiestMomentAndAFloorForSmallClasses) {
    const std::size_t busy = 2000;      // above the floored sizes, used by this test only
    const std::size_t unused = 3000;    // above the floored sizes, never used
    const std::size_t small = 1000;     // floored
    const std::size_t liveBefore = BlockRecycler::Live(busy);
    std::vector<void*> held;
    for (int i = 0; i < 7; ++i) held.push_back(BlockRecycler::Take(busy));
    const std::size_t live = BlockRecycler::Live(busy);
    ASSERT_EQ(live, liveBefore + 7);
    BlockRecycler::Reserve();
    EXPECT_GE(BlockRecycler::Waiting(busy), live);
    EXPECT_GE(BlockRecycler::Waiting(small), BlockRecycler::kReserveFloor);
    EXPECT_EQ(BlockRecycler::Waiting(unused), 0u);
    const std::size_t waiting = BlockRecycler::Waiting(busy);
    BlockRecycler::Reserve();
    EXPECT_EQ(BlockRecycler::Waiting(busy), waiting);
    // Growing past the busiest moment so far takes reserved blocks, not the heap's.
    for (std::size_t i = 0; i < live; ++i) held.push_back(BlockRecycler::Take(busy));
    EXPECT_EQ(BlockRecycler::Waiting(busy), waiting - live);
    EXPECT_EQ(BlockRecycler::Live(busy), 2 * live);
    for (void* block : held) BlockRecycler::Give(block, busy);
    EXPECT_EQ(BlockRecycler::Live(busy), liveBefore);
}

}  // namespace
}  // namespace skyrun::test
