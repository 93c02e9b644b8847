/*
 * Counts ids up from 1 in one atomic counter, so concurrent callers get different numbers.
 */
#include "engine/graphics/ResourceId.h"

#include <atomic>

namespace engine {

std::uint64_t nextResourceId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
