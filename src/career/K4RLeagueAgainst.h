#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/K4RAgainstVO.h"
#include "career/config/AgainstConfVO.h"

// A league's fixtures: a fixed round-robin pattern per league size ("conf/league/encounters_<n>"),
// repeated for every meeting of a season (home and away swapped on even repeats), over the places of
// the current league table. The stored table order, not the standing, decides who meets whom.
class K4RLeagueAgainst {
public:
    using Rounds = std::vector<std::vector<AgainstConfVO>>;

    // Loads and expands the league's pattern once per run.
    static void initEncounterConf(std::string_view leagueIndex);
    // The expanded pattern (empty for a league without one).
    static const Rounds& rounds(std::string_view leagueIndex);
    // The fixtures of a 1-based round over the current career's table; empty past the pattern.
    static std::vector<K4RAgainstVO> getEncounterList(int round, std::string_view leagueIndex);
    // The team's fixture of that round; none for a bye or a round past the pattern.
    static std::optional<K4RAgainstVO> getAgainstVO(int team, int round, std::string_view leagueIndex);
    static int getOpponentTeam(int team, int round, std::string_view leagueIndex);
    // Forgets the loaded patterns (tests, another asset root).
    static void reset();

private:
    static std::map<std::string, Rounds, std::less<>>& cache();
};
