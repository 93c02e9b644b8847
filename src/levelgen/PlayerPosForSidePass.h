#pragma once
#include <vector>

#include "levelgen/FormationGenerator.h"

// A side pass, filmed by a side-pass camera: the ball out wide on one side, team-mates in the box on
// the other, a marker for each team-mate and a last defender.
class PlayerPosForSidePass : public FormationGenerator {
public:
    static inline std::vector<PosGrid> grids;
    static void resetGrids() { grids.clear(); }

    PlayerPosForSidePass(int friendNum, int enemeyNum, KickLevelData& data, int difficulty, bool isFreeKick);

    int enemeyNum = 0;
    int difficulty = 1;       // recorded only
    bool isFreeKick = false;  // recorded only

private:
    void chooseBall();
    void placeFriends();
    void placeEnemeys(KickLevelData& data);
    bool apart(const PosGrid& c) const;
    bool inArea(const PosGrid& c) const;
};
