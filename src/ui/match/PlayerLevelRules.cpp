/*
 * Stateless rules for the star level display and the replay's delay.
 */
#include "ui/match/PlayerLevelRules.h"

#include <algorithm>

#include "career/K4RStarPointsUtil.h"
#include "core/GameConfig.h"

int starUpgradeLevel(int oldPoints, int newPoints) {
    // Tested from the top, so a jump over several thresholds reports only the highest one.
    if (oldPoints < K4RStarPointsUtil::P3 && newPoints >= K4RStarPointsUtil::P3) return 3;
    if (oldPoints < K4RStarPointsUtil::P2 && newPoints >= K4RStarPointsUtil::P2) return 2;
    if (oldPoints < K4RStarPointsUtil::P1 && newPoints >= K4RStarPointsUtil::P1) return 1;
    return 0;
}

int playerLevelBarStart(int pointsNow, int addedPoints) {
    // With 10 now and 15 added the difference is -5, so the bar starts at 0.
    return std::clamp(pointsNow - addedPoints, 0, GameConfig::MAX_STAR_POINTS);
}

float kickEndReplayDelay(bool goal, bool finalChance) {
    if (!goal) return 1.5f;
    return finalChance ? 4.5f : 3.25f;
}
