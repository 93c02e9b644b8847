/*
 * Carries the current career record from its creation, round by round, into the next season.
 * getNextEnableMatch finds what to play, and handeEndOfRound then books the league result,
 * simulates the other clubs, advances the round and saves. Once league and cups are both over,
 * prepareForNextSeason files the season in the history and resets the record to round 1. The
 * record is fetched through career() on each call, so a change of career takes effect at once, and
 * the queries answer null, zero, ended or no fixture when there is none.
 */
#include "career/K4RGlobalSim.h"

#include <algorithm>

#include "career/K4RContractGenerator.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RHistoryCookie.h"
#include "career/K4RInitLeagueTeamsCommand.h"
#include "career/K4RLeagueAgainst.h"
#include "career/K4RQuickSim.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupVO.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"

namespace {

K4RGlobalStatusVO* career() {
    return K4RGlobalCookie::currentLeagueData();
}

const LeagueVO* leagueOf(const K4RGlobalStatusVO& record) {
    return K4RLeagueConfProxy::instance().getLeagueVOByIndex(record.leagueIndex);
}

// The pointer leads into the record's own table, so writes through it change the career, and it is
// good only until that vector is resized or replaced. A club outside the table gives null.
K4RTeamStatusVO* rowOf(K4RGlobalStatusVO& record, int teamID) {
    auto it = std::find_if(record.leagueTeamsStatus.begin(), record.leagueTeamsStatus.end(),
                           [teamID](const K4RTeamStatusVO& row) { return row.teamID == teamID; });
    return it == record.leagueTeamsStatus.end() ? nullptr : &*it;
}

void addResult(K4RTeamStatusVO* row, int result) {
    if (row) row->addResult(result);
}

}  // namespace

K4RGlobalSim& K4RGlobalSim::instance() {
    static K4RGlobalSim sim;
    return sim;
}

void K4RGlobalSim::init(int clubID, int nation, const std::string& playerName, int saveSlotID) {
    const K4RTeamVO* club = K4RTeamsConfigProxy::instance().getTeamVOByID(clubID);
    // National teams share the team table with clubs, so they are turned away here, before the
    // current career or the slot is touched.
    if (!club || club->isNationalTeam()) {
        engine::Log::error("no club " + std::to_string(clubID) + " to start a career with");
        return;
    }
    K4RGlobalStatusVO record;
    record.myClub = clubID;
    record.leagueIndex = club->orgLeagueIndex;
    record.playerName = playerName;
    record.saveSlotID = saveSlotID;
    record.season = 0;
    record.playerNation = nation;
    record.myNationalTeam = nation;
    record.energy = GameConfig::TOTAL_ENERGY;
    record.myKit = club->kit;
    record.ver = K4RGlobalStatusVO::CURRENT_VER;
    // The local record is moved from here on, so the following steps reach the new career through
    // career().
    K4RGlobalCookie::setCurrentLeagueData(std::move(record));
    K4RInitLeagueTeamsCommand().excute();
    // Made with the new career current, so that no earlier career's table speaks for the club.
    career()->contract = K4RContractGenerator().generate(clubID, false);
    K4RGlobalCookie::createLeagueData(*career(), K4RGlobalCookie::getNameBySlotIndex(saveSlotID));
    // Histories are looked up by slot number alone, so seasons left by the slot's previous career
    // would be added to the new one's totals.
    K4RHistoryCookie::removeHistory(saveSlotID);
}

K4RTeamStatusVO* K4RGlobalSim::getLeagueTeam(int teamID) {
    K4RGlobalStatusVO* record = career();
    return record ? rowOf(*record, teamID) : nullptr;
}

K4RTeamStatusVO* K4RGlobalSim::myLeagueTeamStatusVO() {
    K4RGlobalStatusVO* record = career();
    return record ? rowOf(*record, record->myClub) : nullptr;
}

K4RCupStatus* K4RGlobalSim::getCupStatusVO(int cupID) {
    K4RGlobalStatusVO* record = career();
    if (!record) return nullptr;
    if (record->leagueCupStatus && record->leagueCupStatus->cupID == cupID) return &*record->leagueCupStatus;
    if (record->nationalCupStatus && record->nationalCupStatus->cupID == cupID)
        return &*record->nationalCupStatus;
    return nullptr;
}

int K4RGlobalSim::totalLeagueRounds() {
    const K4RGlobalStatusVO* record = career();
    const LeagueVO* league = record ? leagueOf(*record) : nullptr;
    return league ? league->totalRounds : 0;
}

bool K4RGlobalSim::isMyLeagueEnd() {
    const K4RGlobalStatusVO* record = career();
    // The round is the next one to play, so a league of 38 rounds is still open at round 38 and
    // over at 39. With no league found the total is 0, and round 1 already counts as ended.
    return !record || record->round >= totalLeagueRounds() + 1;
}

bool K4RGlobalSim::isLeagueAndCupEnd() {
    const K4RGlobalStatusVO* record = career();
    if (!record) return true;
    // Turns a cup the career is not in into a null pointer, the form the cup helpers take.
    auto cup = [](const std::optional<K4RCupStatus>& c) { return c ? &*c : nullptr; };
    return isMyLeagueEnd() && K4RUtil::isCupFinished(cup(record->leagueCupStatus)) &&
           K4RUtil::isCupFinished(cup(record->nationalCupStatus));
}

int K4RGlobalSim::myLeftLeagueRounds() {
    const K4RGlobalStatusVO* record = career();
    // The current round counts as left: of 38 rounds, round 1 gives 38, round 38 gives 1 and round
    // 39 gives 0. The floor at 0 matters when cups keep the round counter running past the
    // league's end.
    return record ? std::max(0, totalLeagueRounds() - record->round + 1) : 0;
}

std::optional<K4RAgainstVO> K4RGlobalSim::getNextEnableLeagueMatch() {
    const K4RGlobalStatusVO* record = career();
    if (!record || isMyLeagueEnd()) return std::nullopt;
    return K4RLeagueAgainst::getAgainstVO(record->myClub, record->round, record->leagueIndex);
}

std::optional<K4RAgainstVO> K4RGlobalSim::getNextEnableMatch(bool skipNoMatchRound) {
    // Each pass looks at one league round, in playing order: club cup, national cup, league. The
    // record is fetched again on each pass because closing a round changes it.
    for (bool firstPass = true; career() && !isLeagueAndCupEnd(); firstPass = false) {
        K4RGlobalStatusVO& record = *career();
        auto cup = [](const std::optional<K4RCupStatus>& c) { return c ? &*c : nullptr; };
        if (auto f = leagueCupSim.getNextEnableMatch(cup(record.leagueCupStatus), record.round)) return f;
        if (auto f = nationalCupSim.getNextEnableMatch(cup(record.nationalCupStatus), record.round)) return f;
        if (auto f = getNextEnableLeagueMatch()) return f;
        // Without skipping, the search stops here on the first pass, before anything is changed or
        // saved, so such a call is a plain query.
        if (firstPass && !skipNoMatchRound) return std::nullopt;
        // No cup round is scheduled past this one: waiting longer would never end the season.
        if (record.round > lastScheduledRound()) {
            endStuckCups();
            return std::nullopt;
        }
        // Closing without a result still lets the other clubs play when the league has a round
        // here, then moves on to the next round and saves it.
        handeEndOfRound(std::nullopt);
    }
    return std::nullopt;
}

// The latest league round on which a fixture can still fall. With 38 league rounds and a cup
// reaching round 40 it is 40, so the search still visits 39 and 40 and gives up at 41.
int K4RGlobalSim::lastScheduledRound() {
    int last = totalLeagueRounds();
    const K4RGlobalStatusVO* record = career();
    if (!record) return last;
    for (const std::optional<K4RCupStatus>* cup : {&record->leagueCupStatus, &record->nationalCupStatus}) {
        if (*cup && (*cup)->info()) last = std::max(last, (*cup)->info()->maxLeagueRound());
    }
    return last;
}

// Moves each unfinished cup one past its last round, such as 6 for a cup of 5 rounds, then saves,
// so that the change outlives the session.
void K4RGlobalSim::endStuckCups() {
    K4RGlobalStatusVO* record = career();
    if (!record) return;
    for (std::optional<K4RCupStatus>* cup : {&record->leagueCupStatus, &record->nationalCupStatus}) {
        if (!*cup || K4RUtil::isCupFinished(&**cup)) continue;
        engine::Log::error("cup error " + std::to_string((*cup)->cupID) +
                           ": no round left after league round " + std::to_string(record->round) +
                           "; the cup ends here");
        (*cup)->round = (*cup)->info()->totalRounds() + 1;
    }
    K4RGlobalCookie::saveCurrentLeague();
}

// Results and fixtures are handled before the counter moves because both read record.round;
// advancing first would file the match under the wrong round and simulate the next round's
// fixtures.
void K4RGlobalSim::handeEndOfRound(const std::optional<K4RMatchResult>& result) {
    K4RGlobalStatusVO* record = career();
    if (!record) {
        engine::Log::error("no career to close a round of");
        return;
    }
    if (result) bookPlayerResult(*record, *result);
    // A bye of the player's is still a round of the league: the other clubs play it.
    if (record->round <= totalLeagueRounds()) simulateOtherFixtures(*record);
    record->playedTotalLeagueMatchs += 1;
    record->round += 1;
    K4RGlobalCookie::saveCurrentLeague();
}

void K4RGlobalSim::bookPlayerResult(K4RGlobalStatusVO& record, const K4RMatchResult& result) {
    record.goals += result.playerGoals;
    record.assists += result.playerAssists;
    record.chances += result.chances;
    // The player's club may stand on either side of the fixture, so the opponent is whichever team
    // is not his.
    const int opponent = result.team1 == record.myClub ? result.team2 : result.team1;
    K4RTeamStatusVO* mine = rowOf(record, record.myClub);
    if (mine) {
        mine->goals += result.playerGoals;
        mine->asssits += result.playerAssists;
    }
    addResult(mine, result.result);
    // The result is seen from the player's club, so the opponent's row gets it mirrored: a win for
    // one is booked as a loss for the other.
    addResult(rowOf(record, opponent), K4RMatchResult::mirrored(result.result));
    record.roundRecords.push_back(K4RRoundsVO{result.playerGoals, result.playerAssists, result.result,
                                              result.team1, result.team2, record.round});
}

void K4RGlobalSim::simulateOtherFixtures(K4RGlobalStatusVO& record) {
    for (const K4RAgainstVO& f : K4RLeagueAgainst::getEncounterList(record.round, record.leagueIndex)) {
        // The player's own fixture is left out because bookPlayerResult enters it; simulating it
        // as well would count the match twice.
        if (f.team1 == record.myClub || f.team2 == record.myClub) continue;
        const K4RQuickSimResult score = K4RQuickSim::getResult(f.team1, f.team2, true, false);
        K4RQuickSim::book(score, rowOf(record, f.team1), rowOf(record, f.team2));
    }
}

void K4RGlobalSim::prepareForNextSeason(int clubID) {
    K4RGlobalStatusVO* record = career();
    // Closing a running season would wipe its cups and counters, so the call is refused before any
    // change.
    if (!record || !isLeagueAndCupEnd()) {
        engine::Log::error("season is not completely ended!");
        return;
    }
    const K4RTeamVO* club = K4RTeamsConfigProxy::instance().getTeamVOByID(clubID);
    if (!club || club->isNationalTeam()) {
        // Zero is the ordinary case of no accepted offer and stays silent; only another unusable
        // id is worth a warning.
        if (clubID != 0)
            engine::Log::warning("no club " + std::to_string(clubID) + " for next season; staying");
        clubID = record->myClub;
        club = K4RTeamsConfigProxy::instance().getTeamVOByID(clubID);
    }
    // Must come before the resets below, which clear the goals, assists, chances and round records
    // of the finished season.
    K4RUtil::recordSeasonHistory();
    record->nextLeagueCup = 0;

    const std::string oldIndex = record->leagueIndex;
    const LeagueVO* league = leagueOf(*record);
    std::string newIndex = oldIndex;
    // A club missing from the finished table comes from another league and brings its own league
    // index. A club in the table moves down or up by its final place, or else keeps the old index.
    if (!rowOf(*record, clubID)) {
        newIndex = club ? club->orgLeagueIndex : oldIndex;
    } else if (league && K4RUtil::isInDegrade(clubID, oldIndex)) {
        newIndex = league->downLeagueIndex;
    } else if (league && K4RUtil::isInUpgrade(clubID, oldIndex)) {
        newIndex = league->upLeagueIndex;
    }
    // Worked out while the record still holds the finished season's table and league; the next
    // call and the assignments below replace that state.
    record->nextLeagueCup = K4RUtil::nextSeasonLeagueCup(clubID);
    K4RUtil::setLeagueTeamsForNewSeason(clubID, oldIndex, newIndex);

    record->round = 1;
    record->myClub = clubID;
    record->leagueIndex = newIndex;
    record->goals = record->assists = record->chances = 0;
    record->roundRecords.clear();
    record->nextSeasonClub = 0;
    record->acceptedTeamOffer = 0;
    record->shownTransferWindowHint = record->shownContractResult = record->isContractDone = false;
    record->shownLeagueResult = record->shownLeagueCupResult = record->shownNationCupResult = false;
    record->season += 1;
    // Generated after club, league, round and season are set, so that the record already describes
    // the new season.
    record->contract = K4RContractGenerator().generate(clubID, true);
    record->offerList.clear();
    record->shownNewsList.clear();
    // The cup simulations take no arguments, so they are started only after the record holds the
    // new club, league and cup choice.
    leagueCupSim.init();
    nationalCupSim.init();
    K4RGlobalCookie::saveCurrentLeague();
}
