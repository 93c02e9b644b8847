#pragma once
#include <optional>

#include "core/KickLevelData.h"

// The dart kick: free kicks without a keeper at a dartboard, and from the fourth chance on every other
// kick a drop shot from a corner, the side line or a side pass, with nobody else on the pitch.
class DartKickLevelManager {
public:
    static inline int dex = 0;

    static KickLevelData* getData();
    static void reset() { data.reset(); }
    static void resetStatics() {
        data.reset();
        dex = 0;
        _isForDropShot = false;
    }
    // Read by the dart-kick display and targets.
    static bool isForDropShot() { return _isForDropShot; }

    static KickType getKickType();
    static ShootType getShootType() { return ShootType::FREE_KICK; }
    static CamType getCamType(KickType kickType, int used);
    static void setBallPos(KickLevelData& d, int used, int total);

private:
    static inline std::optional<KickLevelData> data;
    static inline bool _isForDropShot = false;
};
