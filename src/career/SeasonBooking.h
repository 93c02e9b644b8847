#pragma once
#include <optional>

#include "career/K4RAgainstVO.h"
#include "career/K4RMatchResult.h"

// Books the player's next fixture with a chosen result, without playing a kick, through the season
// model's own operations: the debug panels drive whole seasons with it.
class SeasonBooking {
public:
    struct Booked {
        K4RAgainstVO fixture;
        K4RMatchResult result;
    };

    // DRAW with chance 0.3, else WIN with chance 0.7, else LOSE.
    static int randomResult();
    // Books the next fixture (league round, club cup or national cup) with the result and 3 to 5
    // chances; none, logged "league and cup all done!", once the season is over. withMatch also makes
    // the match in progress with the result forced and debug goals and assists (the hub panel's way).
    static std::optional<Booked> simNextMatch(int result, bool withMatch);
};
