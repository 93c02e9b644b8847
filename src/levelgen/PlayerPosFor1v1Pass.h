#pragma once
#include <vector>

#include "levelgen/OneOnOnePassFormation.h"

// A one-on-one with a team-mate on the other side of the ball to pass to.
class PlayerPosFor1v1Pass : public OneOnOnePassFormation {
public:
    static inline std::vector<PosGrid> grids;
    static void resetGrids() { grids.clear(); }

    PlayerPosFor1v1Pass(int friendNum, int enemeyNum, KickLevelData& data);

private:
    void chooseBall(const KickLevelData& data);
    void placeFriends();
};
