#pragma once
#include <vector>

struct K4RTeamVO;
struct LeagueVO;

// What the first-club offer draws from: the league and team tables in file order.
struct FirstClubTables {
    std::vector<const LeagueVO*> leagues;
    std::vector<const K4RTeamVO*> teams;

    static FirstClubTables fromConfig();
};

// The clubs a new career of that nation is offered, at most three, in the order shown. The nation's own
// bottom league when three clubs of its middle ranks are there; else one mid-table club of every entry
// league, the nation's first. Fewer than three only when the tables have fewer candidates (none: empty).
// Draws on the career's random source.
std::vector<const K4RTeamVO*> drawFirstClubs(const FirstClubTables& tables, int nation);
