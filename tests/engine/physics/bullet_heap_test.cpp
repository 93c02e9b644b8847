// Bullet's memory: small blocks from slabs, kept for reuse; the rest as Bullet lays out its own.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/physics/bullet/BulletHeap.h"

namespace {

using engine::BulletHeap;

struct Ask {
    std::size_t size;
    int alignment;
};

// Zeroed as Bullet's own are, aligned, and apart, whether from a slab or from the C library.
TEST(BulletHeap, BlocksComeZeroedAlignedAndApart) {
    const Ask asks[] = {{0, 16},   {1, 16},   {16, 16},   {17, 16},   {48, 16},   {48, 16}, {200, 16},
                        {512, 16}, {513, 16}, {1024, 16}, {1025, 16}, {4096, 16}, {64, 64}, {24, 8}};
    std::vector<std::pair<unsigned char*, std::size_t>> taken;
    for (const Ask& a : asks) {
        auto* block = static_cast<unsigned char*>(BulletHeap::allocate(a.size, a.alignment));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % static_cast<std::uintptr_t>(a.alignment), 0u)
            << a.size;
        EXPECT_TRUE(std::all_of(block, block + a.size, [](unsigned char c) { return c == 0; })) << a.size;
        std::memset(block, 0xa5, a.size);
        taken.emplace_back(block, std::max<std::size_t>(a.size, 1));
    }
    for (std::size_t i = 0; i < taken.size(); ++i)
        for (std::size_t j = i + 1; j < taken.size(); ++j)
            EXPECT_TRUE(taken[i].first + taken[i].second <= taken[j].first ||
                        taken[j].first + taken[j].second <= taken[i].first)
                << i << " and " << j;
    for (auto [block, size] : taken)
        BulletHeap::free(block);
}

// A small block given back is the next one of its size, zeroed again, and takes no new slab: a tree
// node, and a rigid body rebuilt when a collider is switched on or off.
TEST(BulletHeap, AGivenBackBlockIsHandedOutAgain) {
    const std::size_t sizes[] = {48, sizeof(btRigidBody)};
    for (std::size_t size : sizes) {
        void* first = BulletHeap::allocate(size, 16);
        const std::size_t slabs = BulletHeap::slabs();
        std::memset(first, 0x7f, size);
        BulletHeap::free(first);
        auto* again = static_cast<unsigned char*>(BulletHeap::allocate(size, 16));
        EXPECT_EQ(again, first) << size;
        EXPECT_TRUE(std::all_of(again, again + size, [](unsigned char c) { return c == 0; })) << size;
        EXPECT_EQ(BulletHeap::slabs(), slabs) << size;
        BulletHeap::free(again);
    }
    BulletHeap::free(nullptr);
}

// A block Bullet took for itself before (the C library's, the pointer to give back just before it) goes
// back to the C library.
TEST(BulletHeap, TakesBackABlockLaidOutAsBulletsOwn) {
    void* real = std::calloc(64 + 16 + sizeof(void*), 1);
    auto at = (reinterpret_cast<std::uintptr_t>(real) + sizeof(void*) + 15) & ~std::uintptr_t{15};
    auto* block = reinterpret_cast<void**>(at);
    block[-1] = real;
    const std::size_t slabs = BulletHeap::slabs();
    BulletHeap::free(block);
    EXPECT_EQ(BulletHeap::slabs(), slabs);
}

}  // namespace
