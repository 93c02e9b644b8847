/*
 * Describes the levels of the free-kick ladder and moves the career up it. Chances, goals and
 * difficulty come from a table with a row per level, costs and awards from a coarser table of
 * bands. getMatchVO combines both with the player's side and a random opponent into a value that
 * is later handed back to handeEndOfMatch, which pays from it. The only stored state is the level
 * in the career record.
 */
#include "career/K4RFreeKickMatchManager.h"

#include <algorithm>

#include "career/CareerRandom.h"
#include "career/K4RGemUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RMatchResult.h"
#include "career/K4RStarPointsUtil.h"
#include "career/config/K4RTeamsConfigProxy.h"

namespace {

struct Level {
    int chances;
    int winGoals;
    int difficulty;
};
// Indexed by the level counted from 0; the first row asks for 1 goal from 3 chances. A row missing
// here would still compile and read as zeros, so keep the rows in step with MAX_LEVEL.
constexpr Level kLevels[K4RFreeKickMatchManager::MAX_LEVEL] = {
    {3, 1, 1}, {3, 1, 1}, {5, 2, 1}, {2, 1, 1}, {4, 2, 1}, {3, 1, 2}, {5, 2, 2},
    {4, 2, 2}, {6, 3, 2}, {5, 3, 2}, {5, 2, 2}, {6, 3, 2}, {4, 2, 2}, {5, 3, 2},
    {2, 2, 2}, {3, 2, 3}, {5, 4, 3}, {3, 3, 3}, {6, 5, 3}, {5, 5, 3}};

// Costs and awards go by bands of five levels; from 20 on as levels 15 to 19.
struct Band {
    int costCoins;
    int awardGems;
    int awardStarPoints;
};
constexpr Band kBands[4] = {{30, 1, 15}, {45, 2, 25}, {60, 3, 35}, {75, 4, 30}};

// Level 7 gives 7 / 5 = 1, so 45 coins. Level 20 gives 4, clamped to the last band, and negative
// levels end in the first.
const Band& band(int lv) {
    return kBands[std::clamp(lv / 5, 0, 3)];
}

}  // namespace

int K4RFreeKickMatchManager::currentLevel() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    return record ? record->freeKickLevel : 0;
}

void K4RFreeKickMatchManager::setCurrentLevel(int level) {
    // MAX_LEVEL itself is a legal value, one past the last table row: it means that the whole
    // ladder is won.
    if (K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData())
        record->freeKickLevel = std::clamp(level, 0, MAX_LEVEL);
}

int K4RFreeKickMatchManager::getTotalChances(int lv) {
    // Outside the table, as at level 20, this and the two getters below all answer 3.
    return lv >= 0 && lv < MAX_LEVEL ? kLevels[lv].chances : 3;
}

int K4RFreeKickMatchManager::getWinGoals(int lv) {
    return lv >= 0 && lv < MAX_LEVEL ? kLevels[lv].winGoals : 3;
}

int K4RFreeKickMatchManager::getDifficulty(int lv) {
    return lv >= 0 && lv < MAX_LEVEL ? kLevels[lv].difficulty : 3;
}

int K4RFreeKickMatchManager::getCostCoins(int lv) {
    return band(lv).costCoins;
}

int K4RFreeKickMatchManager::getAwardGems(int lv) {
    return band(lv).awardGems;
}

int K4RFreeKickMatchManager::getAwardStarPoints(int lv) {
    return band(lv).awardStarPoints;
}

// Each call draws again, so two calls for one level can name different opponents. Keep the
// returned value for as long as the match is on.
K4RFreeKickMatchVO K4RFreeKickMatchManager::getMatchVO(int lv) {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    K4RFreeKickMatchVO vo;
    vo.level = lv;
    vo.totalChances = getTotalChances(lv);
    vo.winGoals = getWinGoals(lv);
    vo.difficulty = getDifficulty(lv);
    vo.costCoins = getCostCoins(lv);
    vo.costEnergy = 1;
    vo.awardGems = getAwardGems(lv);
    vo.awardStarPoints = getAwardStarPoints(lv);
    vo.myTeam = record ? (isNationMatch(lv) ? record->myNationalTeam : record->myClub) : 0;
    // Needs myTeam already set, since the draw leaves that team out.
    vo.enemeyTeam = getEnemeyTeam(lv, vo.myTeam);
    return vo;
}

int K4RFreeKickMatchManager::getEnemeyTeam(int lv, int myTeam) {
    const K4RTeamsConfigProxy& teams = K4RTeamsConfigProxy::instance();
    const K4RTeamsConfigProxy::TeamList& pool =
        isNationMatch(lv) ? teams.nationalTeamList() : teams.leagueTeamList();
    std::vector<int> strong;
    const K4RTeamVO* strongest = nullptr;
    for (const K4RTeamVO* team : pool) {
        if (team->teamID == myTeam) continue;
        if (team->ability >= 85) strong.push_back(team->teamID);
        // Tracked in the same pass as a fallback for a pool with no team of 85 or more; on a tie
        // the earlier team stays.
        if (!strongest || team->ability > strongest->ability) strongest = team;
    }
    if (!strong.empty()) return strong[CareerRandom::index(strong.size())];
    engine::Log::error("free-kick level " + std::to_string(lv) + ": no opponent of ability 85 or more");
    return strongest ? strongest->teamID : 0;
}

void K4RFreeKickMatchManager::handeEndOfMatch(int result, const K4RFreeKickMatchVO& played) {
    if (result != K4RMatchResult::WIN || !K4RGlobalCookie::currentLeagueData()) return;
    // Counts up from the stored level, not from played.level. At 20 the clamp holds it there,
    // while the awards are still paid.
    setCurrentLevel(currentLevel() + 1);
    K4RGemUtil::updateGem(played.awardGems, false);
    K4RStarPointsUtil::updateStarPoint(played.awardStarPoints, false);
    K4RGlobalCookie::saveCurrentLeague();
}
