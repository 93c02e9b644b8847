#pragma once
#include <optional>

#include "core/KickLevelData.h"

// The coin kick: free kicks without a keeper, farther out as the run's points grow; the camera starts
// rotating from 3 points on.
class CoinKickLevelManager {
public:
    // The rotation goes on across kicks and runs; only tests and a new run start it again.
    static inline int dex = 0;

    static KickLevelData* getData();
    static void reset() { data.reset(); }
    static void resetStatics() {
        data.reset();
        dex = 0;
    }

    static KickType getKickType() { return KickType::FREEKICK; }
    static ShootType getShootType() { return ShootType::FREE_KICK; }
    static CamType getCamType(int points);
    static void setBallPos(KickLevelData& d, int points);

private:
    static inline std::optional<KickLevelData> data;
};
