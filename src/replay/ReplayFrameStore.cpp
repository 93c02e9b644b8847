/*
 * Hands out memory by moving a pointer through 1 MiB blocks and frees it a whole store at a time.
 * do_allocate serves small requests from the current block and sends large ones to alone(); both
 * put new blocks on the chain at _last, which the destructor walks. Full-size blocks then go to a
 * process-wide spare list that the next store draws on before the heap. A mutex guards that list,
 * as stores on different threads may use it; a store's own pointers have no lock.
 */
#include "replay/ReplayFrameStore.h"

#include <cstdint>
#include <mutex>
#include <new>

namespace {

constexpr std::size_t kHeader = alignof(std::max_align_t);

// Whole blocks of stores that are gone, linked through their first word.
struct Spare {
    std::mutex mutex;
    void* first = nullptr;
    std::size_t count = 0;
};

// Never destroyed: a store may go while the program ends.
Spare& spare() {
    static Spare* s = new Spare;
    return *s;
}

void* takeSpare() {
    Spare& s = spare();
    std::lock_guard lock(s.mutex);
    void* block = s.first;
    if (block) {
        s.first = *static_cast<void**>(block);
        --s.count;
    }
    return block;
}

// False when enough are kept already.
bool keepSpare(void* block) {
    Spare& s = spare();
    std::lock_guard lock(s.mutex);
    if (s.count >= ReplayFrameStore::SPARE_BLOCKS) return false;
    *static_cast<void**>(block) = s.first;
    s.first = block;
    ++s.count;
    return true;
}

std::byte* alignUp(std::byte* p, std::size_t alignment) {
    const std::size_t off = reinterpret_cast<std::uintptr_t>(p) & (alignment - 1);
    return off ? p + (alignment - off) : p;
}

}  // namespace

ReplayFrameStore::~ReplayFrameStore() {
    while (_last) {
        // Read before keepSpare(), which writes the spare list's link over this same first word.
        Block* previous = _last->previous;
        if (_last->size != BLOCK || !keepSpare(_last)) ::operator delete(_last);
        _last = previous;
    }
}

std::size_t ReplayFrameStore::spareBlocks() {
    Spare& s = spare();
    std::lock_guard lock(s.mutex);
    return s.count;
}

void ReplayFrameStore::dropSpareBlocks() {
    while (void* block = takeSpare())
        ::operator delete(block);
}

void* ReplayFrameStore::do_allocate(std::size_t bytes, std::size_t alignment) {
    static_assert(sizeof(Block) <= kHeader);
    // The limit is 256 KiB with the alignment counted in, so a request that passes fits a fresh
    // block and the call below repeats just once.
    if (bytes + alignment > BLOCK / 4) return alone(bytes, alignment);
    std::byte* aligned = _at ? alignUp(_at, alignment) : nullptr;
    if (!aligned || bytes > static_cast<std::size_t>(_end - aligned)) {
        void* memory = takeSpare();
        auto* block = static_cast<Block*>(memory ? memory : ::operator new(BLOCK));
        block->previous = _last;
        block->size = BLOCK;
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
    // Joins the chain for the destructor but leaves _at and _end as they are, so the part-filled
    // current block goes on serving small requests.
    block->previous = _last;
    block->size = lead + bytes;
    _last = block;
    ++_blocks;
    return alignUp(reinterpret_cast<std::byte*>(block) + kHeader, alignment);
}
