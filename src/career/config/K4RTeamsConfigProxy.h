#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "career/config/K4RTeamVO.h"

// The team table ("conf/league/teams"), loaded on first use and kept for the run.
class K4RTeamsConfigProxy {
public:
    using TeamList = std::vector<const K4RTeamVO*>;

    static K4RTeamsConfigProxy& instance();
    // Drops the loaded table so that the next use reads the asset again (tests).
    static void reset();

    // Null for an id not in the table.
    const K4RTeamVO* getTeamVOByID(int id) const;
    const TeamList& getTeamList() const { return teamList_; }
    const TeamList& leagueTeamList() const { return leagueTeamList_; }
    const TeamList& nationalTeamList() const { return nationalTeamList_; }
    // The teams of a league group, strongest first; null (logged) for an index not in the table. The
    // national teams form the group "".
    const TeamList* getInitTeamsInLeague(std::string_view leagueIndex) const;

private:
    K4RTeamsConfigProxy();
    static std::unique_ptr<K4RTeamsConfigProxy>& slot();

    std::deque<K4RTeamVO> rows_;
    std::unordered_map<int, const K4RTeamVO*> byID_;
    std::unordered_map<std::string, TeamList> groups_;
    TeamList teamList_;
    TeamList leagueTeamList_;
    TeamList nationalTeamList_;
};
