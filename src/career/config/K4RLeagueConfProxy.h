#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "career/config/LeagueVO.h"

// The league table ("conf/league/leagues"), loaded on first use and kept for the run.
class K4RLeagueConfProxy {
public:
    static K4RLeagueConfProxy& instance();
    // Drops the loaded table so that the next use reads the asset again (tests).
    static void reset();

    // Null for an index not in the table.
    const LeagueVO* getLeagueVOByIndex(std::string_view index) const;
    const std::vector<std::string>& getLeagueIndexList() const { return indexList_; }
    const std::vector<const LeagueVO*>& getLeagueVOList() const { return voList_; }

    // Logs every break of the table's consistency rules against the team table; true when there was one.
    bool checkIsAnyError() const;

private:
    K4RLeagueConfProxy();
    static std::unique_ptr<K4RLeagueConfProxy>& slot();

    std::deque<LeagueVO> rows_;
    std::unordered_map<std::string, const LeagueVO*> byIndex_;
    std::vector<std::string> indexList_;
    std::vector<const LeagueVO*> voList_;
};
