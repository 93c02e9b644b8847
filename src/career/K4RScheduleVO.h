#pragma once
#include <string>

// One line of the fixtures screen; never saved.
struct K4RScheduleVO {
    int team1 = 0;
    int team2 = 0;
    int round = 0;
    int result = 0;
    bool isDone = false;
    std::string leagueIndex;
    int cupID = 0;
    bool canShow = true;

    bool isLeague() const { return !leagueIndex.empty(); }
};
