#pragma once

// What level generation and the difficulty read of the side-mode runs and of the player's star level.
// The career model owns these (the coin-kick, dart-kick and training runs, the free-kick challenge
// manager, the training manager, the star-points helper) and has not got them yet: until it has, the
// commands that start a run write here, and the level managers read nothing else of them.
struct SideModeRuns {
    int coinKickPoints = 0;     // K4RKickCoinMatch.points
    int dartUsedChances = 0;    // K4RKickDartMatch.usedChances
    int dartTotalChances = 10;  // K4RKickDartMatch.totalChances
    int freeKickLevel = 0;      // K4RFreeKickMatchManager.currentLevel
    int trainingLevel = 1;      // K4RTraningMatch.level, 1 to 100
    int trainingGroupDex = 0;   // K4RTrainingManager.groupDex
    int starLevel = 0;          // K4RStarPointsUtil.level

    static SideModeRuns& current() {
        static SideModeRuns runs;
        return runs;
    }
    static void reset() { current() = SideModeRuns{}; }
};
