#pragma once
#include <vector>

#include "levelgen/OneOnOnePassFormation.h"

// A one-on-one with a wide pass to a team-mate on the far half, filmed from a side camera it picks
// itself. No game mode builds it; it is kept for trying layouts.
class PlayerPosFor1v1PassFar : public OneOnOnePassFormation {
public:
    static inline std::vector<PosGrid> grids;
    static void resetGrids() { grids.clear(); }

    PlayerPosFor1v1PassFar(int friendNum, int enemeyNum, KickLevelData& data);

private:
    void chooseBall();
    void placeFriends();
};
