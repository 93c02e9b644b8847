#pragma once
#include <vector>

#include "career/K4RLeagueMatch.h"

// Starts the current career's match. It sits above the career model because the match's difficulty
// values are read with the new match already in progress.
class LeagueMatchStart {
public:
    // Makes the match the one in progress for the current career and gives it its win condition.
    static K4RLeagueMatch& create(K4RAgainstVO againstVO, std::vector<ItemVO> items);
    // The current career, the kits the match screens chose, a pitch drawn from the engine's random source
    // and the difficulty values of the match in progress.
    static MatchSetup currentSetup();
};
