#pragma once
#include <optional>

#include "core/KickLevelData.h"

// The one source of the current kick's level data, chosen by the game mode. Every reader of one kick
// gets the same object until the next reset; null in a replay and in modes without kicks.
class LevelDataGenerator {
public:
    static KickLevelData* data();
    // Before a match starts, before each next kick and when the replay screen closes.
    static void reset();
    // Developer runs and tests: every kick outside a replay plays this datum, resets or not, until
    // cleared.
    static void force(const KickLevelData& data) { forced = data; }
    static void clearForced() { forced.reset(); }

private:
    // This kick's copy of its scripted level (tutorial and first-run kicks).
    static KickLevelData* scriptedLevel();
    static inline std::optional<KickLevelData> scripted;
    static inline std::optional<KickLevelData> forced;
    static inline int scriptedNumber = 0;
};

// Back to the state of a new run: caches, camera counters and the formation grids (tests, a changed
// screen).
void resetLevelGenStatics();
