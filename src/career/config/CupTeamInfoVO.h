#pragma once
#include <string>

// One league of a club cup's entry list: its teams of final table places minOrder to maxOrder qualify.
struct CupTeamInfoVO {
    std::string leagueDex;
    int minOrder = 0;
    int maxOrder = 0;
};
