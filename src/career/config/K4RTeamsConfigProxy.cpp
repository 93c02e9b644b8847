/*
 * Loads the team rows, sorts them into league groups and ranks each group by ability. The rows
 * live in a deque; the id map, the three lists and the groups hold pointers into it, so no team
 * pointer may be kept across reset(). Ranks need the whole group, so they are set in a second
 * pass, once all rows are read.
 */
#include "career/config/K4RTeamsConfigProxy.h"

#include <algorithm>
#include <chrono>

#include "career/config/ConfReader.h"
#include "engine/core/Log.h"

namespace {

constexpr int kMaxKit = 30;

K4RTeamVO readTeam(const ConfRow& row) {
    K4RTeamVO vo;
    vo.teamID = row.getInt("id");
    vo.nickName = row.getText("nick");
    vo.name = vo.nickName;
    if (const std::string* second = row.text("name")) vo.chineseName = *second;
    vo.star = row.getInt("star");
    vo.ability = row.getFloat("ability");
    // Capped from above only: kit 35 becomes 30, while lower numbers stay as they are.
    vo.kit = std::min(row.getInt("kit"), kMaxKit);
    vo.awayKit = std::min(row.optInt("kit2", 1), kMaxKit);
    const std::string leagueIndex = row.getText("leagueIndex");
    // "10000_1" gives nation 10000 and that league index. An index without "_", such as "10005",
    // gives nation 10005 and leaves the league index empty.
    parseConfInt(splitConf(leagueIndex, '_').front(), vo.nationID);
    vo.orgLeagueIndex = leagueIndex.find('_') != std::string::npos ? leagueIndex : "";
    return vo;
}

}  // namespace

std::unique_ptr<K4RTeamsConfigProxy>& K4RTeamsConfigProxy::slot() {
    static std::unique_ptr<K4RTeamsConfigProxy> proxy;
    return proxy;
}

K4RTeamsConfigProxy& K4RTeamsConfigProxy::instance() {
    if (!slot()) slot().reset(new K4RTeamsConfigProxy());
    return *slot();
}

void K4RTeamsConfigProxy::reset() {
    slot().reset();
}

K4RTeamsConfigProxy::K4RTeamsConfigProxy() {
    ConfTable table("conf/league/teams", "Teams>0>Team");
    // Holds non-const pointers because abilityOrder is still to be written; groups_ later takes
    // the same teams as const.
    std::unordered_map<std::string, std::vector<K4RTeamVO*>> groups;
    for (std::size_t i = 0; i < table.size(); ++i) {
        K4RTeamVO& vo = rows_.emplace_back(readTeam(table.row(i)));
        // For a repeated id the later row wins the lookup, while the lists and groups keep both.
        byID_[vo.teamID] = &vo;
        groups[vo.orgLeagueIndex].push_back(&vo);
        (vo.isNationalTeam() ? nationalTeamList_ : leagueTeamList_).push_back(&vo);
        teamList_.push_back(&vo);
    }
    const auto started = std::chrono::steady_clock::now();
    for (auto& [index, group] : groups) {
        // Stable, so teams of equal ability keep their file order and still get different ranks:
        // abilities 80, 75 and 75 rank 1, 2 and 3.
        std::stable_sort(group.begin(), group.end(),
                         [](const K4RTeamVO* a, const K4RTeamVO* b) { return a->ability > b->ability; });
        for (std::size_t i = 0; i < group.size(); ++i)
            group[i]->abilityOrder = static_cast<int>(i) + 1;
        // Copied after sorting, so the stored group runs in rank order.
        groups_[index].assign(group.begin(), group.end());
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    engine::Log::warning("SORT TEAM COST TIME : " + std::to_string(took.count()));
}

const K4RTeamVO* K4RTeamsConfigProxy::getTeamVOByID(int id) const {
    auto it = byID_.find(id);
    return it == byID_.end() ? nullptr : it->second;
}

const K4RTeamsConfigProxy::TeamList* K4RTeamsConfigProxy::getInitTeamsInLeague(
    std::string_view leagueIndex) const {
    auto it = groups_.find(std::string(leagueIndex));
    if (it == groups_.end()) {
        engine::Log::error("error " + std::string(leagueIndex));
        return nullptr;
    }
    return &it->second;
}
