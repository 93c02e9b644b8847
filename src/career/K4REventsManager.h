#pragma once
#include <vector>

#include "career/K4REventMatchVO.h"
#include "engine/core/PersistentSingleton.h"

// The event ladder: five extra matches against rising opponents, refreshed every 12 hours of device
// time, played in order (a win opens the next). The ladder lives in the career record; the component
// the hub's scene carries only marks the manager's lifetime.
class K4REventsManager : public engine::PersistentSingleton<K4REventsManager> {
public:
    static constexpr const char* OBJECT_NAME = "K4REventsManager";
    static constexpr int LADDER_SIZE = 5;

    static std::vector<K4REventMatchVO>& allEvents();
    // The first match not won, the last one when all are; null for an empty ladder.
    static K4REventMatchVO* currentMatch();
    // Seconds until the ladder runs out (0 or less: it has).
    static double leftRefreshTime();
    static void checkNeedRefresh();
    // Draws a new ladder and saves; a position without an opponent is left out.
    static void refreshEvents();
    // An opponent for position dex of total, within ten points below the position's need; 0 (logged)
    // when no team has such an ability.
    static int getEnemeyTeam(int myTeam, int dex, int total);
    // A win marks the current match done and pays the played match's awards, in one save.
    static void handeEndOfMatch(int result, const K4REventMatchVO& played);

    static int getCostCoins(int dex);
    static int getCostEnergy(int dex);
    static int getAwardStarPoints(int dex);
    static int getAwardGems(int dex);
    static int getUnlockStar(int dex);
};
