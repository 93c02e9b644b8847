#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// value + delta kept within [low, high] without ever overflowing: a huge reward fills a balance up to
// its limit, a huge charge empties it.
inline int addClamped(int value, std::int64_t delta, int low = 0,
                      int high = std::numeric_limits<int>::max()) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
    return static_cast<int>(std::clamp<std::int64_t>(sum, low, high));
}
