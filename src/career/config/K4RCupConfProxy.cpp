/*
 * Reads and checks the cup rows and answers questions that link leagues, league rounds and cup
 * rounds. The constructor passes each row through readCup and checkCup and keeps it in a deque
 * that the id map and the list point into. The checks only log, so a cup that fails them is still
 * served. The maps from league round to cup round are built per cup on first request. reset()
 * destroys all of this, and with it the cup pointers and map references given out.
 */
#include "career/config/K4RCupConfProxy.h"

#include <cstdint>

#include "career/config/ConfReader.h"
#include "engine/core/Log.h"

namespace {

// "10000_1#1_7|10005_1#1_7": league index, "#", first and last place joined by "_".
std::vector<CupTeamInfoVO> readTeams(const std::string& text, int cupID) {
    std::vector<CupTeamInfoVO> teams;
    for (std::string_view item : splitConf(text, '|')) {
        if (item.empty()) continue;
        // The range is split after the '#', since the league index has a '_' of its own:
        // "10000_1#1_7" gives league "10000_1" and places 1 to 7.
        std::size_t hash = item.find('#');
        std::vector<std::string_view> range = hash == std::string_view::npos
                                                  ? std::vector<std::string_view>{}
                                                  : splitConf(item.substr(hash + 1), '_');
        CupTeamInfoVO entry;
        if (range.size() != 2 || !parseConfInt(range[0], entry.minOrder) ||
            !parseConfInt(range[1], entry.maxOrder)) {
            // Just this entry is dropped and the others are kept. An item without '#' has an empty
            // range and ends here too, so below this block `hash` is a real position.
            engine::Log::error("cup error " + std::to_string(cupID) + " bad teams entry " +
                               std::string(item));
            continue;
        }
        entry.leagueDex = std::string(item.substr(0, hash));
        teams.push_back(entry);
    }
    return teams;
}

std::vector<int> readRounds(const std::string& text, int cupID) {
    std::vector<int> rounds;
    // A text without '|' counts as no rounds at all, so a lone number such as "5" also gives an
    // empty list.
    if (text.find('|') == std::string::npos) return rounds;
    for (std::string_view item : splitConf(text, '|')) {
        int round = 0;
        if (!parseConfInt(item, round)) {
            engine::Log::error("cup error " + std::to_string(cupID) + " bad roundsArr " + text);
            // One bad number discards the whole list: an item's position is its cup round, so
            // leaving out one item would shift the rounds after it.
            return {};
        }
        rounds.push_back(round);
    }
    return rounds;
}

K4RCupVO readCup(const ConfRow& row) {
    K4RCupVO vo;
    vo.cupID = row.getInt("id");
    vo.name = row.getText("name");
    vo.maxTeams = row.optInt("maxTeams", vo.maxTeams);
    vo.homeAwayRound = row.flag("homeAwayRound");
    vo.isNationalMatch = row.flag("nationalMatch");
    vo.intervalYear = row.optInt("intervalYear", vo.intervalYear);
    vo.startYear = row.getInt("startYear");
    vo.difficulty = row.getInt("difficulty");
    vo.zone = row.getInt("zone");
    vo.have3rdMatch = row.flag("have3rdMatch");
    vo.awardGems = row.getInt("awardGems");
    // For a national cup `teams` stays empty even if the row has such a text.
    if (!vo.isNationalMatch) {
        if (const std::string* teams = row.text("teams")) vo.teams = readTeams(*teams, vo.cupID);
    }
    if (const std::string* rounds = row.text("roundsArr")) vo.roundsArr = readRounds(*rounds, vo.cupID);
    return vo;
}

void checkCup(const K4RCupVO& vo) {
    if (!vo.isNationalMatch) {
        std::int64_t places = 0;  // the places can be anything an int holds
        for (const CupTeamInfoVO& entry : vo.teams) {
            if (entry.maxOrder < entry.minOrder) engine::Log::error("cup error");
            // Both ends count, so places 1 to 7 add 7. A reversed range lowers the sum: 7 to 1
            // adds -5.
            places += static_cast<std::int64_t>(entry.maxOrder) - entry.minOrder + 1;
        }
        if (places < vo.maxTeams) engine::Log::error("cup error " + std::to_string(vo.cupID));
    }
    // An empty list passes. Otherwise a 32-team cup needs 7 entries, or 13 when played home and
    // away, and a cup of another size needs 6.
    if (!vo.roundsArr.empty() && static_cast<int>(vo.roundsArr.size()) != vo.totalRounds()) {
        engine::Log::error("wrrong rounds in cup");
    }
    if (vo.homeAwayRound && vo.maxTeams != 32) engine::Log::error("cup error");
    if (vo.homeAwayRound && vo.have3rdMatch) engine::Log::error("cup error");
}

}  // namespace

std::unique_ptr<K4RCupConfProxy>& K4RCupConfProxy::slot() {
    static std::unique_ptr<K4RCupConfProxy> proxy;
    return proxy;
}

K4RCupConfProxy& K4RCupConfProxy::instance() {
    if (!slot()) slot().reset(new K4RCupConfProxy());
    return *slot();
}

void K4RCupConfProxy::reset() {
    slot().reset();
}

K4RCupConfProxy::K4RCupConfProxy() {
    ConfTable table("conf/league/cups", "Cups>0>cup");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const K4RCupVO& vo = rows_.emplace_back(readCup(table.row(i)));
        checkCup(vo);
        // For a repeated id the later row wins the lookup, while the list keeps both.
        byID_[vo.cupID] = &vo;
        list_.push_back(&vo);
    }
}

const K4RCupVO* K4RCupConfProxy::getCupVO(int cupID) const {
    auto it = byID_.find(cupID);
    if (it != byID_.end()) return it->second;
    engine::Log::error("no cup " + std::to_string(cupID));
    return nullptr;
}

std::vector<const K4RCupVO*> K4RCupConfProxy::getCupsByLeague(std::string_view leagueIndex) const {
    std::vector<const K4RCupVO*> cups;
    for (const K4RCupVO* cup : list_) {
        for (const CupTeamInfoVO& entry : cup->teams) {
            if (entry.leagueDex == leagueIndex) {
                cups.push_back(cup);
                // Stops at the first match, so a cup with two entries for the league is listed
                // once.
                break;
            }
        }
    }
    return cups;
}

const std::unordered_map<int, int>& K4RCupConfProxy::getLeagueToCupRounds(const K4RCupVO& cup) const {
    // `added` is true just on the first request for this id, so the map is filled once. Cups are
    // told apart by id alone, and a later change to roundsArr would not show. League rounds 3, 6
    // and 9 are stored as cup rounds 1, 2 and 3.
    auto [it, added] = cupRounds_.try_emplace(cup.cupID);
    if (added) {
        for (std::size_t i = 0; i < cup.roundsArr.size(); ++i)
            it->second[cup.roundsArr[i]] = static_cast<int>(i) + 1;
    }
    return it->second;
}

int K4RCupConfProxy::getCupRoundByLeagueRound(int leagueRound, const K4RCupVO& cup) const {
    const auto& rounds = getLeagueToCupRounds(cup);
    auto it = rounds.find(leagueRound);
    return it == rounds.end() ? 0 : it->second;
}

int K4RCupConfProxy::getLeagueRoundByCupRound(int cupRound, const K4RCupVO& cup) const {
    // Cup round n sits at index n - 1, so the range is checked before indexing. With league rounds
    // 3, 6 and 9, cup round 2 gives 6, while 0 and 4 give 0.
    if (cupRound < 1 || cupRound > static_cast<int>(cup.roundsArr.size())) return 0;
    return cup.roundsArr[cupRound - 1];
}
