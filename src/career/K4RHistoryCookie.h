#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "career/K4RHistroyVO.h"

// The season history of a save slot, kept as one XML text in the settings store under
// HISTORY_PREFIX + slot, oldest season first.
class K4RHistoryCookie {
public:
    static constexpr const char* HISTORY_PREFIX = "K4R_HISTORY_";
    // Where an unreadable history goes when a new one is written over it.
    static constexpr const char* UNREADABLE_SUFFIX = ".bad";

    static std::string keyOf(int slot) { return HISTORY_PREFIX + std::to_string(slot); }

    // Never fails: a missing, empty or unreadable text is an empty history. An unreadable text is left
    // where it is.
    static std::vector<K4RHistroyVO> getHistory(int slot);
    // Replaces the slot's history; an unreadable text it replaces is kept under keyOf + UNREADABLE_SUFFIX.
    // False, with nothing written, for a history the text cannot carry (see formatHistory).
    static bool setHistory(int slot, const std::vector<K4RHistroyVO>& history);
    // Removes the slot's history, an unreadable one kept aside included.
    static bool removeHistory(int slot);

    // The text side: an unreadable text (logged) reads as an empty list.
    static std::vector<K4RHistroyVO> parseHistory(std::string_view text);
    // "" (logged) for a history that would not read back the same: a text holding a NUL, or more than
    // SeralizeUtil::MAX_HISTORY_BYTES in all.
    static std::string formatHistory(const std::vector<K4RHistroyVO>& history);
};
