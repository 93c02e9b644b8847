#pragma once
#include <vector>

#include "levelgen/FormationGenerator.h"

// A corner, or a kick from the side line near the corner: the corner camera side, the ball at the flag
// or on the line, team-mates in bands across the middle of the view and defenders blocking the passes.
class PlayerPosForCornor : public FormationGenerator {
public:
    static inline std::vector<PosGrid> grids;
    static void resetGrids() { grids.clear(); }

    PlayerPosForCornor(KickLevelData& data, int fNum, int eNum, bool isCornor, int difficulty);

    int enemeyNum = 0;
    bool isCornor = false;
    int difficulty = 1;  // recorded only

private:
    void chooseCamera(KickLevelData& data);
    void placeBall(KickLevelData& data);
    void placeFriends();
    void placeEnemeys();
    const PosGrid* nearMate() const;
    const PosGrid* farMate() const;
    // Cells that cut the pass to that team-mate.
    Cells blockCells(const Cells& base, const PosGrid& mate) const;

    bool leftCam_ = true;
    // The cell nearest the ball itself (the corner cell for a corner).
    const PosGrid* ballSpot_ = nullptr;
};
