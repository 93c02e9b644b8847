/*
 * Hands out slots for live objects, taking the last freed index first, and pairs each with a new
 * serial so that old ids of a reused slot stop matching.
 */
#include "engine/core/ObjectTable.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint32_t> gLastSerial{0};
}

ObjectId ObjectTable::add(Object* object) {
    std::uint32_t serial = ++gLastSerial;
    if (serial == 0) serial = ++gLastSerial;  // wrapped: 0 stays the null id
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index] = {object, serial};
    return {index, serial};
}

void ObjectTable::remove(ObjectId id) {
    // A stale id must not free a slot that now holds a newer object.
    if (get(id) == nullptr) return;
    slots_[id.index] = {};
    free_.push_back(id.index);
    ++generation_;
}

}  // namespace engine
