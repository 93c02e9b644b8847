#pragma once
#include <vector>

#include "levelgen/FormationGenerator.h"

// A normal kick: the ball in front of the box, at most one team-mate on the other flank, and defenders
// who mark him, hold the offside line, cover the flank, press the ball, block the way to goal or drop.
class PlayerPosForNormal : public FormationGenerator {
public:
    static inline std::vector<PosGrid> grids;
    static void resetGrids() { grids.clear(); }

    PlayerPosForNormal(int friendNum, int enemeyNum, KickLevelData& data);

private:
    enum class Role { MARKER, OFFSIDE, FLANK, NEAR_BALL, BLOCKER, COVER, NONE };

    void chooseBall(const KickLevelData& data);
    void placeFriends(const KickLevelData& data);
    void placeEnemeys(int enemeyNum);
    Role nextRole(int enemeyNum);
    Cells roleCells(Role role, const Cells& base) const;

    bool used_[6] = {};
};
