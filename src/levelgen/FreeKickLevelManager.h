#pragma once
#include <optional>

#include "core/KickLevelData.h"

// The free-kick challenge: free kicks against a keeper and a wall that grows with the level.
class FreeKickLevelManager {
public:
    static inline int dex = 0;

    static KickLevelData* getData();
    static void reset() { data.reset(); }
    static void resetStatics() {
        data.reset();
        dex = 0;
    }

    static KickType getKickType() { return KickType::FREEKICK; }
    static ShootType getShootType() { return ShootType::FREE_KICK; }
    static CamType getCamType();
    static void setBallPos(KickLevelData& d, int level);

private:
    static inline std::optional<KickLevelData> data;
};
