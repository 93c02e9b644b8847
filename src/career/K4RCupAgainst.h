#pragma once
#include <optional>
#include <vector>

#include "career/K4RAgainstVO.h"
#include "career/K4RCupStatus.h"

// The fixtures of the player's cup: the group round robin (then its return matches in a home-and-away
// cup) and, in a knockout round, the player against that round's opponent of the ladder.
class K4RCupAgainst {
public:
    // None past the cup's last round, or for a knockout round without an opponent.
    static std::vector<K4RAgainstVO> getAgainstList(int cupRound, const K4RCupStatus& cvo);
    // The two group fixtures of group rounds 1 to 6; none for another round or a group not of four.
    static std::vector<K4RAgainstVO> getAgainstVOInGroupStage(int round, const K4RCupStatus& cvo);
    static std::optional<K4RAgainstVO> getAgainstVO(int team, int cupRound, const K4RCupStatus& cvo);
    // The fixture of the cup round played on that league round; none when none is.
    static std::optional<K4RAgainstVO> getAaginstVOByLeagueRound(int team, int leagueRound,
                                                                 const K4RCupStatus& cvo);
    // The fixture of the cup's current round, or of the round after it in a cup with a third-place match.
    static std::optional<K4RAgainstVO> getNextAgainst(int team, const K4RCupStatus& cvo);
    static int getOpponentTeam(int team, int round, const K4RCupStatus& cvo);
};
