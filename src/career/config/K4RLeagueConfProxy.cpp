/*
 * Loads the league rows and can check them against each other and against the team table. Rows
 * live in a deque; the index map and the list point into it, so league pointers end with reset().
 * Loading logs leagues that are too small but still keeps them. The full check is a separate call,
 * because it needs the finished league table and also loads the team table if that has not
 * happened yet.
 */
#include "career/config/K4RLeagueConfProxy.h"

#include <cstdint>

#include "career/config/ConfReader.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/core/Log.h"

namespace {

LeagueVO readLeague(const ConfRow& row) {
    LeagueVO vo;
    vo.index = row.getText("index");
    // The nation id is the part before the "_": "10000_1" gives 10000.
    parseConfInt(splitConf(vo.index, '_').front(), vo.nationID);
    vo.leagueName = row.getText("name");
    vo.upTeamNum = row.optInt("upTeamNum", vo.upTeamNum);
    vo.downTeamNum = row.optInt("downTeamNum", vo.downTeamNum);
    vo.teamNum = row.getInt("teamNum");
    vo.downLeagueIndex = row.getText("downLeagueIndex");
    vo.upLeagueIndex = row.getText("upLeagueIndex");
    vo.totalRounds = row.getInt("totalRounds");
    vo.difficulty = row.getInt("difficulty");
    vo.againstNum = row.optInt("counterNum", vo.againstNum);
    return vo;
}

}  // namespace

std::unique_ptr<K4RLeagueConfProxy>& K4RLeagueConfProxy::slot() {
    static std::unique_ptr<K4RLeagueConfProxy> proxy;
    return proxy;
}

K4RLeagueConfProxy& K4RLeagueConfProxy::instance() {
    if (!slot()) slot().reset(new K4RLeagueConfProxy());
    return *slot();
}

void K4RLeagueConfProxy::reset() {
    slot().reset();
}

K4RLeagueConfProxy::K4RLeagueConfProxy() {
    ConfTable table("conf/league/leagues", "Leagues>0>league");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const LeagueVO& vo = rows_.emplace_back(readLeague(table.row(i)));
        // A repeated index replaces the row that is served, but keeps its first place in the order
        // and is not listed twice.
        auto [it, added] = byIndex_.insert_or_assign(vo.index, &vo);
        if (added) indexList_.push_back(vo.index);
        if (vo.teamNum <= 7) engine::Log::error("league too little teams");
    }
    // Filled after the loop so that a repeated index leads to its last row here as well as in the
    // map.
    for (const std::string& index : indexList_)
        voList_.push_back(byIndex_.at(index));
}

const LeagueVO* K4RLeagueConfProxy::getLeagueVOByIndex(std::string_view index) const {
    auto it = byIndex_.find(std::string(index));
    return it == byIndex_.end() ? nullptr : it->second;
}

bool K4RLeagueConfProxy::checkIsAnyError() const {
    bool broken = false;
    auto fail = [&broken](const std::string& text) {
        engine::Log::error(text);
        broken = true;
    };
    for (const LeagueVO* league : voList_) {
        const LeagueVO& l = *league;
        const auto* group = K4RTeamsConfigProxy::instance().getInitTeamsInLeague(l.index);
        // A league without a team group counts as having 0 teams.
        int n = group ? static_cast<int>(group->size()) : 0;
        if (n != l.teamNum) {
            fail("error" + l.index);
            // The rounds check below goes on with the row's own number, so a wrong team group does
            // not also show up as a wrong round count.
            n = l.teamNum;
        }
        // In 64 bits: a table's numbers can be anything an int holds.
        const std::int64_t teams = n;
        // With an odd number of teams one sits out each round, so a single meeting of all pairs
        // takes n rounds instead of n - 1. For two meetings, 20 teams need 2 * 19 = 38 rounds and
        // 9 teams need 9 * 2 = 18.
        const std::int64_t rounds = teams % 2 != 0 ? teams * l.againstNum : l.againstNum * (teams - 1);
        if (l.totalRounds != rounds) fail("error" + l.index);
        if (l.difficulty < 1 || l.difficulty > 3) fail("error");
        // A league of difficulty 3 must be the top one: it names itself as upper league, sends no
        // team up and sends at least some down.
        if (l.difficulty == 3 && (l.upLeagueIndex != l.index || l.upTeamNum != 0 || l.downTeamNum == 0)) {
            fail("error");
        }
        if (l.difficulty == 1 && l.downLeagueIndex != l.index) fail("error " + l.index);
        // Neighbouring leagues must swap equal numbers, or their sizes would drift from season to
        // season: the teams going up from here must match those coming down from the upper league.
        if (l.upLeagueIndex != l.index) {
            const LeagueVO* up = getLeagueVOByIndex(l.upLeagueIndex);
            if (!up) {
                fail("error " + l.index + " has no upper league " + l.upLeagueIndex);
            } else if (l.upTeamNum != up->downTeamNum) {
                fail("error");
            }
        }
        if (l.downLeagueIndex != l.index) {
            const LeagueVO* down = getLeagueVOByIndex(l.downLeagueIndex);
            if (!down) {
                fail("error " + l.index + " has no lower league " + l.downLeagueIndex);
            } else if (l.downTeamNum != down->upTeamNum) {
                fail("error");
            }
        }
    }
    return broken;
}
