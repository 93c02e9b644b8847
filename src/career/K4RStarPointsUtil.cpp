/*
 * Keeps the career's star points within their bounds and derives the player level and the league's
 * point floor from them. Changes need a career and save on request; reads fall back to 0 without
 * one.
 */
#include "career/K4RStarPointsUtil.h"

#include "career/CareerRecord.h"
#include "career/WalletMath.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "core/GameConfig.h"

int K4RStarPointsUtil::starPoints() {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return 0;
    if (record->starPoints > GameConfig::MAX_STAR_POINTS) record->starPoints = GameConfig::MAX_STAR_POINTS;
    return record->starPoints;
}

void K4RStarPointsUtil::updateStarPoint(int value, bool save) {
    K4RGlobalStatusVO* record = requireCareer("updateStarPoint");
    if (!record) return;
    record->starPoints = addClamped(record->starPoints, value, 0, GameConfig::MAX_STAR_POINTS);
    saveCareerIf(save);
}

int K4RStarPointsUtil::levelOf(int points) {
    // Each threshold already belongs to the higher level: 399 gives 0 and 400 gives 1.
    if (points < P1) return 0;
    if (points < P2) return 1;
    return points < P3 ? 2 : 3;
}

int K4RStarPointsUtil::level() {
    // Reading the level goes through starPoints, so it can also lower an excessive stored value.
    return levelOf(starPoints());
}

int K4RStarPointsUtil::minPoints() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    const LeagueVO* league =
        record ? K4RLeagueConfProxy::instance().getLeagueVOByIndex(record->leagueIndex) : nullptr;
    // Without a career or a known league the difficulty counts as 0, which gives a floor of 0.
    const int difficulty = league ? league->difficulty : 0;
    if (difficulty == 3) return P2;
    return difficulty == 2 ? P1 : 0;
}
