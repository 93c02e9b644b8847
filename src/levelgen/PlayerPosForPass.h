#pragma once
#include <vector>

#include "levelgen/FormationGenerator.h"

// A pass kick: the ball in midfield, team-mates ahead of it in a zone whose depth grows with the
// difficulty, defenders cutting the passing lanes.
class PlayerPosForPass : public FormationGenerator {
public:
    static inline std::vector<PosGrid> grids;
    static void resetGrids() { grids.clear(); }

    PlayerPosForPass(int friendNum, int enemeyNum, KickLevelData& data, int difficulty);

    int enemeyNum = 0;
    int difficulty = 1;
    float offsetZ = 0;

private:
    void chooseBall();
    void placeFriends();
    bool farEnoughFromBall(const PosGrid& c, int i) const;
    void placeEnemeys();
    Cells passBlockCells(const Cells& base, const PosGrid& mate) const;
    Cells sideCells(const Cells& base) const;
};
