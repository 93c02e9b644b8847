#pragma once
#include <vector>

#include "career/K4RHistroyVO.h"

struct K4RGlobalStatusVO;

// Career totals over the finished seasons of the current career's slot and the running season, for the
// player-status and history screens, the news and the talent rules. Each call reads the history anew.
// Without a current career every total is 0 and the history is empty.
class K4RHistoryUtil {
public:
    static std::vector<K4RHistroyVO> histories();
    static int totalGoals();
    static int totalAssists();
    // Finished seasons' matches plus the league rounds played this season.
    static int totalMatches();
    // Goals and assists per chance; 0 without chances.
    static float accuracy();
    // 0 without matches.
    static float goalsPerMatch();
    // v * 100 cut toward zero.
    static int makePercent(float v);
    // The running season of a career as the history screen shows it: totals so far, the current place
    // and the cups with their placings; no club, name or points.
    static K4RHistroyVO makeFakeHistroyVO(const K4RGlobalStatusVO& record);
};
