#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Slots of live objects. Serials come from one process-wide counter, so an id
// stays dead even across worlds.
class ObjectTable {
public:
    ObjectId add(Object* object);
    void remove(ObjectId id);
    Object* get(ObjectId id) const {
        if (id.serial == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.serial == id.serial ? s.object : nullptr;
    }
    std::size_t liveCount() const { return slots_.size() - free_.size(); }
    // Counts removals: a pointer resolved from an id stays good while this has not changed.
    std::uint64_t generation() const { return generation_; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t serial = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
