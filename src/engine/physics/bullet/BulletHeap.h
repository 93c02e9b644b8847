#pragma once
#include <cstddef>

namespace engine {

// Bullet's memory. Its small blocks (broadphase tree nodes, a compound's child algorithms, short lists, and
// the bodies and collision objects themselves, rebuilt whenever a collider is switched on or off) come and
// go as bodies start, stop and touch: they are kept in slabs by size and handed out again rather than going
// back to the C library, so a steady step or a rebuilt body does not allocate. Larger blocks, and blocks
// Bullet took before, are the C library's, laid out as Bullet lays out its own. Like Bullet's, every block
// comes zeroed.
//
// Installed once for the whole program, before a world makes its first Bullet object, and kept: a block
// from a slab can only be given back here. Builds with a sanitizer keep Bullet's own, which they watch.
class BulletHeap {
public:
    static constexpr std::size_t SLAB = std::size_t{64} * 1024;
    static constexpr std::size_t LARGEST =
        1024;  // bytes, a rigid body's size with room: larger blocks are the C library's

    static void install();
    static bool installed();

    // The slab memory's parts, for tests.
    static void* allocate(std::size_t size, int alignment);
    static void free(void* block);
    static std::size_t slabs();
};

}  // namespace engine
