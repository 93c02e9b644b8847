#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "career/K4RHistroyVO.h"

// The season history of a save slot, kept as one XML text in the settings store under
// HISTORY_PREFIX + slot. These are the text side of it; the store side sits on the settings store.
class K4RHistoryCookie {
public:
    static constexpr const char* HISTORY_PREFIX = "K4R_HISTORY_";

    static std::string keyOf(int slot) { return HISTORY_PREFIX + std::to_string(slot); }

    // Never fails: a missing, empty or unreadable text is an empty history (an unreadable one is logged
    // and must be left in the store as it is, so that nothing is lost by reading it).
    static std::vector<K4RHistroyVO> parseHistory(std::string_view text);
    static std::string formatHistory(const std::vector<K4RHistroyVO>& history);
};
