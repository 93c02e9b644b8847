#pragma once
#include <cstdint>

// Heap allocations of this test program so far (every malloc, calloc and realloc, whether from C++'s new
// or from a C library), apart by who asked: Bullet (through its own allocator, in its LinearMath library)
// or the rest, our engine and game and what they call.
struct HeapCount {
    std::uint64_t ours = 0;
    std::uint64_t bullet = 0;

    // False where a sanitizer's allocator stands in for the C library's, which these counts go through.
    static bool counting();
    static HeapCount now();
    HeapCount operator-(const HeapCount& o) const { return {ours - o.ours, bullet - o.bullet}; }
};
