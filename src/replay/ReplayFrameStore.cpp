#include "replay/ReplayFrameStore.h"

#include <cstdint>
#include <new>

namespace {

constexpr std::size_t kHeader = alignof(std::max_align_t);

}  // namespace

ReplayFrameStore::~ReplayFrameStore() {
    while (_last) {
        Block* previous = _last->previous;
        ::operator delete(_last);
        _last = previous;
    }
}

void* ReplayFrameStore::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (bytes + alignment > BLOCK / 4) return alone(bytes, alignment);
    auto at = reinterpret_cast<std::uintptr_t>(_at);
    const std::uintptr_t aligned = (at + alignment - 1) & ~(alignment - 1);
    if (!_at || aligned + bytes > reinterpret_cast<std::uintptr_t>(_end)) {
        auto* block = static_cast<Block*>(::operator new(BLOCK));
        block->previous = _last;
        _last = block;
        ++_blocks;
        _at = reinterpret_cast<std::byte*>(block) + kHeader;
        _end = reinterpret_cast<std::byte*>(block) + BLOCK;
        return do_allocate(bytes, alignment);
    }
    _at = reinterpret_cast<std::byte*>(aligned + bytes);
    return reinterpret_cast<void*>(aligned);
}

void* ReplayFrameStore::alone(std::size_t bytes, std::size_t alignment) {
    const std::size_t lead = alignment > kHeader ? alignment : kHeader;
    auto* block = static_cast<Block*>(::operator new(lead + bytes));
    block->previous = _last;
    _last = block;
    ++_blocks;
    auto at = reinterpret_cast<std::uintptr_t>(block) + kHeader;
    return reinterpret_cast<void*>((at + alignment - 1) & ~(alignment - 1));
}
