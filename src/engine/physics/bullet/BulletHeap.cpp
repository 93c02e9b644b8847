/*
 * Serves zeroed blocks from slabs cut into equal pieces, and passes large or strictly aligned
 * requests to malloc. allocate maps the size to a class and pops that class's free list, which
 * slabbed refills by cutting a new slab. free finds the owning slab by address, so slab blocks
 * need no header to tell their class. One mutex guards both the slab list and the free lists.
 */
#include "engine/physics/bullet/BulletHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define K4R_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define K4R_SANITIZED 1
#endif
#endif

namespace engine {
namespace {

constexpr std::size_t kGrain = 16;
// Class c holds blocks of (c + 1) * 16 bytes: 64 classes, from 16 up to 1024.
constexpr std::size_t kClasses = BulletHeap::LARGEST / kGrain;

struct Slab {
    std::uintptr_t start;
    std::size_t blockSize;
};

struct Heap {
    std::mutex mutex;
    std::vector<Slab> slabs;    // by start
    void* free[kClasses] = {};  // each class's free blocks, linked through their first word
};

// Never destroyed: Bullet objects of statics may give their blocks back while the program ends.
Heap& heap() {
    static Heap* h = new Heap;
    return *h;
}

// Stays false in sanitizer builds, where install() does nothing.
bool gInstalled = false;

// As Bullet's own does it: the C library's block, the pointer to give back just before the aligned one.
void* large(std::size_t size, int alignment) {
    const auto align = static_cast<std::size_t>(std::max(alignment, 1));
    // Room for the stored pointer plus the worst-case shift of align - 1 bytes.
    void* real = std::malloc(size + align - 1 + sizeof(void*));
    if (!real) return nullptr;
    auto* at = static_cast<std::byte*>(real) + sizeof(void*);
    // The mask works only for powers of two. With alignment 32, an address ending in 0x48 has off
    // = 8 and moves up 24 to 0x60.
    const std::size_t off = reinterpret_cast<std::uintptr_t>(at) & (align - 1);
    auto* block = reinterpret_cast<void**>(off ? at + (align - off) : at);
    block[-1] = real;
    std::memset(block, 0, size);
    return block;
}

void* slabbed(Heap& h, std::size_t cls) {
    if (!h.free[cls]) {
        const std::size_t size = (cls + 1) * kGrain;
        auto* slab = static_cast<std::byte*>(std::malloc(BulletHeap::SLAB));
        if (!slab) return nullptr;
        const Slab entry{reinterpret_cast<std::uintptr_t>(slab), size};
        // Kept sorted by start, because free() searches this list by address.
        h.slabs.insert(std::upper_bound(h.slabs.begin(), h.slabs.end(), entry,
                                        [](const Slab& a, const Slab& b) { return a.start < b.start; }),
                       entry);
        // Lowest first, so a fresh slab is handed out in address order.
        for (std::size_t n = BulletHeap::SLAB / size; n-- > 0;) {
            // Offsets are multiples of 16, so blocks inherit the slab's alignment up to that. Size
            // 48 gives 1365 blocks and leaves 16 bytes unused.
            void* block = slab + n * size;
            *static_cast<void**>(block) = h.free[cls];
            h.free[cls] = block;
        }
    }
    void* block = h.free[cls];
    h.free[cls] = *static_cast<void**>(block);
    return block;
}

#ifndef K4R_SANITIZED
void* bulletAlloc(std::size_t size, int alignment) {
    return BulletHeap::allocate(size, alignment);
}

void bulletFree(void* block) {
    BulletHeap::free(block);
}
#endif

}  // namespace

void BulletHeap::install() {
#ifndef K4R_SANITIZED
    static std::once_flag once;
    std::call_once(once, [] {
        btAlignedAllocSetCustomAligned(bulletAlloc, bulletFree);
        gInstalled = true;
    });
#endif
}

bool BulletHeap::installed() {
    return gInstalled;
}

void* BulletHeap::allocate(std::size_t size, int alignment) {
    if (size > LARGEST || alignment > static_cast<int>(kGrain)) return large(size, alignment);
    // Rounds up to the next class: 16 bytes map to class 0, 17 to class 1 (32 bytes). A size of
    // zero still gets a real block.
    const std::size_t cls = size == 0 ? 0 : (size - 1) / kGrain;
    Heap& h = heap();
    void* block = nullptr;
    {
        std::lock_guard lock(h.mutex);
        block = slabbed(h, cls);
    }
    // Also wipes the free-list link in the first word. The block is already off the list, so no
    // lock is needed.
    if (block) std::memset(block, 0, size);
    return block;
}

void BulletHeap::free(void* block) {
    if (!block) return;
    Heap& h = heap();
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    {
        std::lock_guard lock(h.mutex);
        // Finds the first slab starting after the address, so only the one before it can contain
        // the block.
        auto it = std::upper_bound(h.slabs.begin(), h.slabs.end(), at,
                                   [](std::uintptr_t a, const Slab& s) { return a < s.start; });
        if (it != h.slabs.begin() && at < std::prev(it)->start + SLAB) {
            // Inverse of the size formula in slabbed: 32-byte blocks give class 1.
            const std::size_t cls = std::prev(it)->blockSize / kGrain - 1;
            *static_cast<void**>(block) = h.free[cls];
            h.free[cls] = block;
            return;
        }
    }
    // No slab holds it, so the word just before the block is the pointer malloc returned.
    std::free(static_cast<void**>(block)[-1]);
}

std::size_t BulletHeap::slabs() {
    Heap& h = heap();
    std::lock_guard lock(h.mutex);
    return h.slabs.size();
}

}  // namespace engine
