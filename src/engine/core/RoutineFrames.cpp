#include "engine/core/RoutineFrames.h"

#include <array>
#include <new>
#include <utility>

namespace engine::routine_frames {

namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept; larger ones are rare

struct FreeFrame {
    FreeFrame* next;
};

// A frame released after the thread's cache is gone goes straight back to the heap.
thread_local bool tCacheGone = false;

struct Cache {
    std::array<FreeFrame*, kClasses> free{};
    Cache() = default;
    Cache(const Cache&) = delete;
    Cache& operator=(const Cache&) = delete;
    ~Cache() {
        for (FreeFrame*& head : free) {
            while (head)
                ::operator delete(std::exchange(head, head->next));
        }
        tCacheGone = true;
    }
};

thread_local Cache tCache;

std::size_t sizeClass(std::size_t size) {
    return (size + kStep - 1) / kStep - 1;
}

}  // namespace

void* allocate(std::size_t size) {
    const std::size_t c = sizeClass(size);
    if (c >= kClasses || tCacheGone) return ::operator new(size);
    FreeFrame*& head = tCache.free[c];
    if (!head) return ::operator new((c + 1) * kStep);
    return std::exchange(head, head->next);
}

void release(void* frame, std::size_t size) noexcept {
    const std::size_t c = sizeClass(size);
    if (c >= kClasses || tCacheGone) {
        ::operator delete(frame);
        return;
    }
    tCache.free[c] = new (frame) FreeFrame{tCache.free[c]};
}

}  // namespace engine::routine_frames
