#pragma once
#include <optional>

#include "core/KickLevelData.h"

// Training: each of the 100 levels forces a kick kind on the league generator and then trims the
// layout to what the level teaches.
class TrainingLevelManager {
public:
    static KickLevelData* getData();
    static void reset() { data.reset(); }

    // The kind a level trains before the random corner swap and the fixed levels.
    static KickType cycleKickType(int level);
    // The kind of a level: the cycle, a side-line kick becoming a corner half the time, and the fixed
    // levels.
    static KickType getKickType(int level);
    static void applyLevelOverrides(KickLevelData& d, int level, KickType kind);

private:
    static inline std::optional<KickLevelData> data;
};
