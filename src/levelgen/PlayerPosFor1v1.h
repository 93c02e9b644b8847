#pragma once
#include <vector>

#include "levelgen/FormationGenerator.h"

// A one-on-one: the kicker runs at the keeper from just right of centre, defenders chasing him.
class PlayerPosFor1v1 : public FormationGenerator {
public:
    static inline std::vector<PosGrid> grids;
    static void resetGrids() { grids.clear(); }

    PlayerPosFor1v1(int friendNum, int enemeyNum, KickLevelData& data);

private:
    void chooseBall();
    void placeFriends();
    void placeEnemeys(int enemeyNum);
};
