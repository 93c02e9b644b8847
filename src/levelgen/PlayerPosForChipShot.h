#pragma once
#include <vector>

#include "levelgen/FormationGenerator.h"

// A chip shot: the kicker through on goal against a keeper far off his line, defenders chasing.
class PlayerPosForChipShot : public FormationGenerator {
public:
    static inline std::vector<PosGrid> grids;
    static void resetGrids() { grids.clear(); }

    PlayerPosForChipShot(int friendNum, int enemeyNum, KickLevelData& data);

private:
    void chooseBall(const KickLevelData& data);
    void placeFriends();
    void placeEnemeys(int enemeyNum);

    bool coverUsed_ = false;
};
