// The memory a recording's frames live in.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "replay/ReplayFrameStore.h"

namespace {

struct Piece {
    std::size_t bytes;
    std::size_t alignment;
};

bool apart(const std::vector<std::pair<std::byte*, std::size_t>>& taken) {
    for (std::size_t i = 0; i < taken.size(); ++i)
        for (std::size_t j = i + 1; j < taken.size(); ++j) {
            const auto [a, an] = taken[i];
            const auto [b, bn] = taken[j];
            if (a < b + bn && b < a + an) return false;
        }
    return true;
}

// Every piece where its alignment asks, none over another; pieces share a block until it is full, and
// one too large for a quarter of a block has one of its own while the others go on where they were.
TEST(ReplayFrameStore, HandsOutAlignedPiecesFromSharedBlocks) {
    ReplayFrameStore::dropSpareBlocks();
    const Piece pieces[] = {{1, 1},   {264, 4}, {352, 4},  {24, 8},   {3, 2},
                            {96, 16}, {0, 8},   {616, 32}, {1000, 64}};
    ReplayFrameStore store;
    EXPECT_EQ(store.blocks(), 0u) << "nothing before the first frame";
    std::vector<std::pair<std::byte*, std::size_t>> taken;
    for (const Piece& p : pieces) {
        auto* at = static_cast<std::byte*>(store.allocate(p.bytes, p.alignment));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % p.alignment, 0u) << p.bytes << "/" << p.alignment;
        std::memset(at, 0x5a, p.bytes);
        taken.emplace_back(at, p.bytes);
    }
    EXPECT_EQ(store.blocks(), 1u);
    const std::size_t large = ReplayFrameStore::BLOCK / 4 + 1;
    auto* alone = static_cast<std::byte*>(store.allocate(large, 16));
    std::memset(alone, 0x33, large);
    taken.emplace_back(alone, large);
    taken.emplace_back(static_cast<std::byte*>(store.allocate(64, 16)), 64);
    EXPECT_EQ(store.blocks(), 2u);
    for (std::size_t n = 0; n < ReplayFrameStore::BLOCK / 1024; ++n)
        taken.emplace_back(static_cast<std::byte*>(store.allocate(1024, 16)), 1024);
    EXPECT_EQ(store.blocks(), 3u) << "a full block is followed by a new one";
    EXPECT_TRUE(apart(taken));
}

// The lists of a frame made in the store keep it: the store goes with the last of them, and its whole
// blocks are kept for the next store (a whole recording's worth at most).
TEST(ReplayFrameStore, LivesAsLongAsWhatItMadeAndLeavesItsBlocksToTheNext) {
    ReplayFrameStore::dropSpareBlocks();
    auto store = std::make_shared<ReplayFrameStore>();
    std::weak_ptr<ReplayFrameStore> watch = store;
    auto list =
        std::allocate_shared<std::pmr::vector<int>>(ReplayFrameStore::Allocator<int>(store), store.get());
    list->assign({1, 2, 3});
    store.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(*list, (std::pmr::vector<int>{1, 2, 3}));
    list.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(ReplayFrameStore::spareBlocks(), 1u);

    {
        ReplayFrameStore next;
        void* at = next.allocate(64, 16);
        EXPECT_EQ(ReplayFrameStore::spareBlocks(), 0u) << "the next store starts in the kept block";
        EXPECT_NE(at, nullptr);
        while (next.blocks() <= ReplayFrameStore::SPARE_BLOCKS)
            EXPECT_NE(next.allocate(ReplayFrameStore::BLOCK / 4 - 64, 16), nullptr);
    }
    EXPECT_EQ(ReplayFrameStore::spareBlocks(), ReplayFrameStore::SPARE_BLOCKS);
    ReplayFrameStore::dropSpareBlocks();
    EXPECT_EQ(ReplayFrameStore::spareBlocks(), 0u);
}

}  // namespace
