#pragma once
#include "career/K4RCupSimLeague.h"

// The national-team tournament: held in the years its configuration names, for a player good enough for
// the national side.
class K4RCupSimNational : public K4RCupSimLeague {
public:
    void init() override;
    std::vector<const K4RTeamVO*> getCandidateTeams(const K4RCupStatus& cvo) override;
    std::optional<K4RCupStatus>* cupStatus() override;

    // realClubStar above 5.
    static bool isInNationalTeam();
    // The club's star value, plus 1 or 2 when it plays one or two levels above its own league; at most 10.
    static int realClubStar();
};
