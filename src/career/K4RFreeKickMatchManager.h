#pragma once
#include "career/K4RFreeKickMatchVO.h"
#include "engine/core/PersistentSingleton.h"

// The free-kick challenges: a ladder of 20 levels against strong opponents, the club below level 15 and
// the national side from it; a win opens the next level. The level lives in the career record.
class K4RFreeKickMatchManager : public engine::PersistentSingleton<K4RFreeKickMatchManager> {
public:
    static constexpr const char* OBJECT_NAME = "K4RFreeKickMatchManager";
    static constexpr int MAX_LEVEL = 20;

    static int currentLevel();
    // Stored within 0 and 20, not saved.
    static void setCurrentLevel(int level);
    static bool isAllDone() { return currentLevel() >= MAX_LEVEL; }
    // The level with a freshly drawn opponent.
    static K4RFreeKickMatchVO getMatchVO(int lv);
    static K4RFreeKickMatchVO currentMatchVO() { return getMatchVO(currentLevel()); }

    static int getTotalChances(int lv);
    static int getWinGoals(int lv);
    static int getDifficulty(int lv);
    static int getCostCoins(int lv);
    static int getAwardGems(int lv);
    static int getAwardStarPoints(int lv);
    static bool isNationMatch(int lv) { return lv > 14; }
    // A club (national team from level 15) of ability 85 or more other than the player's side; without
    // one, the strongest other team (logged); 0 when there is no other team at all.
    static int getEnemeyTeam(int lv, int myTeam);
    // A win opens the next level (at most 20) and pays the played level's awards, in one save.
    static void handeEndOfMatch(int result, const K4RFreeKickMatchVO& played);
};
