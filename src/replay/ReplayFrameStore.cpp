#include "replay/ReplayFrameStore.h"

#include <cstdint>
#include <new>

namespace {

constexpr std::size_t kHeader = alignof(std::max_align_t);

std::byte* alignUp(std::byte* p, std::size_t alignment) {
    const std::size_t off = reinterpret_cast<std::uintptr_t>(p) & (alignment - 1);
    return off ? p + (alignment - off) : p;
}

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
    std::byte* aligned = _at ? alignUp(_at, alignment) : nullptr;
    if (!aligned || bytes > static_cast<std::size_t>(_end - aligned)) {
        auto* block = static_cast<Block*>(::operator new(BLOCK));
        block->previous = _last;
        _last = block;
        ++_blocks;
        _at = reinterpret_cast<std::byte*>(block) + kHeader;
        _end = reinterpret_cast<std::byte*>(block) + BLOCK;
        return do_allocate(bytes, alignment);
    }
    _at = aligned + bytes;
    return aligned;
}

void* ReplayFrameStore::alone(std::size_t bytes, std::size_t alignment) {
    const std::size_t lead = alignment > kHeader ? alignment : kHeader;
    auto* block = static_cast<Block*>(::operator new(lead + bytes));
    block->previous = _last;
    _last = block;
    ++_blocks;
    return alignUp(reinterpret_cast<std::byte*>(block) + kHeader, alignment);
}
