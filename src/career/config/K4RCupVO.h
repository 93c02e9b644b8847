#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "career/config/CupTeamInfoVO.h"

// One cup row: a club cup or a national-team tournament. Group stage of 3 rounds (6 home and away),
// then the knockout ladder.
struct K4RCupVO {
    int cupID = 0;
    std::string name;
    int maxTeams = 32;
    int teamNumPerGroup = 4;
    bool homeAwayRound = false;
    bool isNationalMatch = false;
    int intervalYear = 1;
    int startYear = 0;
    int difficulty = 0;
    int zone = 0;
    bool have3rdMatch = false;
    int awardGems = 0;
    std::vector<CupTeamInfoVO> teams;  // club cups only
    std::vector<int> roundsArr;        // the league round of each cup round

    int totalRoundsInGroupStage() const { return homeAwayRound ? 6 : 3; }
    int totalRounds() const;
    bool isCupEnd(int round) const { return round > totalRounds(); }
    // Teams still in the cup in that round.
    int getTeamNumInRound(int round) const;
    bool canJoin(std::string_view leagueIndex, int order) const;
    bool isWC() const { return isNationalMatch && zone == 0; }
    int groupNumInGroupStage() const { return teamNumPerGroup == 0 ? 0 : maxTeams / teamNumPerGroup; }
    // 0 for a cup without rounds.
    int maxLeagueRound() const { return roundsArr.empty() ? 0 : roundsArr.back(); }
    bool isMustWinOrLoseRound(int round) const;
};
