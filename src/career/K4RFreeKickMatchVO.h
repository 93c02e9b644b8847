#pragma once
#include "career/WinConData.h"

// A level of the free-kick challenge ladder; built when needed, never saved.
struct K4RFreeKickMatchVO {
    int level = 0;
    int totalChances = 0;
    int winGoals = 0;
    int difficulty = 1;
    int awardGems = 0;
    int awardStarPoints = 0;
    int costCoins = 0;
    int myTeam = 0;
    int enemeyTeam = 0;
    int costEnergy = 1;

    // Winning and drawing take the same goals: such a match cannot be drawn.
    WinConData getWinData() const { return WinConData{totalChances, winGoals, winGoals}; }
    bool operator==(const K4RFreeKickMatchVO&) const = default;
};
