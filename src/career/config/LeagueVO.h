#pragma once
#include <string>

// One league row. Its index is the nation id and the level joined by "_"; level 1 is the top league.
struct LeagueVO {
    int nationID = 0;
    std::string leagueName;
    std::string index;
    int upTeamNum = 3;
    int downTeamNum = 3;
    int teamNum = 0;
    std::string downLeagueIndex;  // its own index for the lowest league
    std::string upLeagueIndex;    // its own index for the top league
    int totalRounds = 0;
    int difficulty = 0;  // 1 (bottom) to 3 (top)
    int againstNum = 2;  // meetings of each pair per season
};
