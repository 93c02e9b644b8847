#include "engine/core/RoutineFrames.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>
#include <utility>

namespace engine::routine_frames {

namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept; larger ones are rare
// A size's frames come a block at a time: when a kick's new states keep more frames of one size alive
// than it needed before (all the players switching at the goal), one trip to the heap serves them all.
constexpr std::size_t kBlockBytes = std::size_t{8} * 1024;

struct FreeFrame {
    FreeFrame* next;
};

struct Pool {
    std::mutex mutex;
    std::array<FreeFrame*, kClasses> free{};
};

// Never destroyed, as the frames are never given back: a routine of a static owner may end while the
// program ends.
Pool& pool() {
    static Pool* p = new Pool;
    return *p;
}

std::size_t sizeClass(std::size_t size) {
    return (size + kStep - 1) / kStep - 1;
}

void addBlock(Pool& p, std::size_t c) {
    const std::size_t frameBytes = (c + 1) * kStep;
    const std::size_t frames = std::max<std::size_t>(1, kBlockBytes / frameBytes);
    auto* block = static_cast<std::byte*>(::operator new(frames* frameBytes));
    // Lowest first, as a fresh block's frames are handed out.
    for (std::size_t n = frames; n-- > 0;)
        p.free[c] = new (block + n * frameBytes) FreeFrame{p.free[c]};
}

}  // namespace

void* allocate(std::size_t size) {
    const std::size_t c = sizeClass(size);
    if (c >= kClasses) return ::operator new(size);
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    if (!p.free[c]) addBlock(p, c);
    return std::exchange(p.free[c], p.free[c]->next);
}

void release(void* frame, std::size_t size) noexcept {
    const std::size_t c = sizeClass(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    p.free[c] = new (frame) FreeFrame{p.free[c]};
}

}  // namespace engine::routine_frames
