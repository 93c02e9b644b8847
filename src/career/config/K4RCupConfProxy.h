#pragma once
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "career/config/K4RCupVO.h"

// The cup table ("conf/league/cups"), loaded on first use and kept for the run.
class K4RCupConfProxy {
public:
    static K4RCupConfProxy& instance();
    // Drops the loaded table so that the next use reads the asset again (tests).
    static void reset();

    // Callers pass ids of the table; an unknown one is logged and gives null.
    const K4RCupVO* getCupVO(int cupID) const;
    const std::vector<const K4RCupVO*>& cupList() const { return list_; }
    // Every cup, in file order, with an entry for that league.
    std::vector<const K4RCupVO*> getCupsByLeague(std::string_view leagueIndex) const;
    // League round -> cup round (1-based); a league round listed twice maps to the later cup round.
    const std::unordered_map<int, int>& getLeagueToCupRounds(const K4RCupVO& cup) const;
    // 0 when no cup round is played at that league round.
    int getCupRoundByLeagueRound(int leagueRound, const K4RCupVO& cup) const;
    // 0 for a cup round the cup does not have.
    int getLeagueRoundByCupRound(int cupRound, const K4RCupVO& cup) const;

private:
    K4RCupConfProxy();
    static std::unique_ptr<K4RCupConfProxy>& slot();

    std::deque<K4RCupVO> rows_;
    std::unordered_map<int, const K4RCupVO*> byID_;
    std::vector<const K4RCupVO*> list_;
    mutable std::unordered_map<int, std::unordered_map<int, int>> cupRounds_;
};
