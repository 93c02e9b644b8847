/*
 * Draws a cup into the career record and moves it on by one round per match of the player. start()
 * builds the new state in a local object and stores it only if the draw succeeds. It reaches the
 * record through cupStatus() and the teams through getCandidateTeams(), both virtual, so a derived
 * cup can reuse the draw and the booking on a different slot. handeEndOfRound() books the player's
 * match, simulates the rest of the round, and only then advances the round and saves.
 */
#include "career/K4RCupSimLeague.h"

#include <algorithm>

#include "career/CareerRandom.h"
#include "career/K4RCupAgainst.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RQuickSim.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/core/Log.h"

namespace {

void addResult(K4RTeamStatusVO* row, int result) {
    if (row) row->addResult(result);
}

// A uniformly drawn candidate whose place i in the list satisfies lo < i <= hi, taken out of the list.
std::optional<int> drawFromWindow(std::vector<const K4RTeamVO*>& candidates, int lo, int hi) {
    // Clips the window to the list: lo -1 and hi 7 mean indexes 0 to 7, the eight strongest left
    // in a sorted list, or fewer if the list is shorter.
    const int first = std::max(0, lo + 1);
    const int last = std::min(hi, static_cast<int>(candidates.size()) - 1);
    if (last < first) return std::nullopt;
    const int i = CareerRandom::whole(first, last);
    const int id = candidates[static_cast<std::size_t>(i)]->teamID;
    // Erasing keeps the remaining order, so later windows still select by strength, and no team
    // can be drawn twice.
    candidates.erase(candidates.begin() + i);
    return id;
}

}  // namespace

// Two kinds of nothing: a null pointer means no career, an empty optional behind it means no cup
// this season.
std::optional<K4RCupStatus>* K4RCupSimLeague::cupStatus() {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    return record ? &record->leagueCupStatus : nullptr;
}

void K4RCupSimLeague::init() {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return;
    // A next cup of 0 means none is due, so last season's state is cleared.
    if (record->nextLeagueCup == 0) {
        record->leagueCupStatus.reset();
        return;
    }
    start(record->nextLeagueCup, record->myClub);
}

void K4RCupSimLeague::start(int cupID, int myTeam) {
    std::optional<K4RCupStatus>* state = cupStatus();
    if (!state) return;
    K4RCupStatus cup;
    cup.cupID = cupID;
    cup.myTeam = myTeam;
    if (initAgainstTeams(cup)) {
        *state = std::move(cup);
    } else {
        // A failed draw empties the slot, so an earlier cup does not linger in the record.
        state->reset();
    }
}

std::vector<const K4RTeamVO*> K4RCupSimLeague::getCandidateTeams(const K4RCupStatus& cvo) {
    std::vector<const K4RTeamVO*> candidates;
    const K4RCupVO* info = cvo.info();
    if (!info) return candidates;
    // Entries may name overlapping ranges of the same league; the find below keeps a team from
    // being listed twice and so from being drawn twice.
    for (const CupTeamInfoVO& entry : info->teams) {
        const auto* group = K4RTeamsConfigProxy::instance().getInitTeamsInLeague(entry.leagueDex);
        if (!group) continue;
        for (const K4RTeamVO* team : *group) {
            if (team->abilityOrder >= entry.minOrder && team->abilityOrder <= entry.maxOrder &&
                team->teamID != cvo.myTeam &&
                std::find(candidates.begin(), candidates.end(), team) == candidates.end())
                candidates.push_back(team);
        }
    }
    // drawFromWindow() counts on this order, strongest at index 0. The stable sort leaves equal
    // teams in configuration order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const K4RTeamVO* a, const K4RTeamVO* b) { return a->ability > b->ability; });
    return candidates;
}

bool K4RCupSimLeague::initAgainstTeams(K4RCupStatus& cvo) {
    std::vector<const K4RTeamVO*> candidates = getCandidateTeams(cvo);
    engine::Log::warning("init cup " + std::to_string(cvo.cupID) + "  " + std::to_string(candidates.size()));
    const K4RCupVO* info = cvo.info();
    const int perGroup = info ? info->teamNumPerGroup : 4;
    // The check below is what makes the unchecked dereferences of the ladder draws valid. With a
    // group of 4 it asks for 10 candidates: 6 remain after the group, and the last-16 draw starts
    // at index 5, the last of them. That is also why half must be at least 5. The next draw starts
    // at index 4 of the 5 then left.
    const int half = info ? info->maxTeams / 2 : 0;
    // The group and the four knockout draws each need a candidate.
    if (!info || static_cast<int>(candidates.size()) < perGroup + 6 || half < 5) {
        engine::Log::error("cup error " + std::to_string(cvo.cupID) + ": " +
                           std::to_string(candidates.size()) +
                           " teams cannot fill a group and a knockout ladder; no cup this season");
        return false;
    }
    cvo.groundTeams.clear();
    for (int i = 0; i < perGroup; ++i) {
        const std::size_t at = CareerRandom::index(candidates.size());
        cvo.groundTeams.push_back(K4RTeamStatusVO{candidates[at]->teamID});
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const bool mine = std::any_of(cvo.groundTeams.begin(), cvo.groundTeams.end(),
                                  [&cvo](const K4RTeamStatusVO& row) { return row.teamID == cvo.myTeam; });
    // The player's side takes over a random row, so its place in the fixture table varies. The
    // team it replaces is already out of the candidates and takes no part in the cup.
    if (!mine) cvo.groundTeams[CareerRandom::index(cvo.groundTeams.size())].teamID = cvo.myTeam;
    // The later opponents come from the top of what is left, the early ones from the middle.
    cvo.knokoutTeam16 = K4RTeamStatusVO{*drawFromWindow(candidates, 4, half)};
    cvo.knokoutTeam8 = K4RTeamStatusVO{*drawFromWindow(candidates, 3, half)};
    cvo.knokoutTeam4 = K4RTeamStatusVO{*drawFromWindow(candidates, -1, 7)};
    cvo.knokoutTeam2 = K4RTeamStatusVO{*drawFromWindow(candidates, -1, 5)};
    return true;
}

// Returns a pointer into cvo, valid only until the group list or that ladder slot is changed. The
// result may be null, which addResult() accepts.
K4RTeamStatusVO* K4RCupSimLeague::getTeam(int teamID, K4RCupStatus& cvo) {
    for (std::optional<K4RTeamStatusVO>* ko :
         {&cvo.knokoutTeam2, &cvo.knokoutTeam4, &cvo.knokoutTeam8, &cvo.knokoutTeam16}) {
        if (*ko && (*ko)->teamID == teamID) return &**ko;
    }
    for (K4RTeamStatusVO& row : cvo.groundTeams) {
        if (row.teamID == teamID) return &row;
    }
    return nullptr;
}

void K4RCupSimLeague::handeEndOfRound(const K4RMatchResult& result) {
    std::optional<K4RCupStatus>* state = cupStatus();
    if (!state || !*state || !(*state)->info()) {
        engine::Log::error("cup error: no cup to book the match in");
        return;
    }
    K4RCupStatus& cvo = **state;
    const K4RCupVO& info = *cvo.info();
    const int opponent = result.team1 == cvo.myTeam ? result.team2 : result.team1;
    cvo.goals += result.playerGoals;
    cvo.assists += result.playerAssists;
    cvo.chances += result.chances;
    const bool groupRound = cvo.round <= info.totalRoundsInGroupStage();
    // Only group matches count in the table rows. The opponent's row gets the same result seen
    // from its side.
    if (groupRound) {
        addResult(getTeam(cvo.myTeam, cvo), result.result);
        addResult(getTeam(opponent, cvo), K4RMatchResult::mirrored(result.result));
    }
    if (K4RTeamStatusVO* mineRow = getTeam(cvo.myTeam, cvo)) {
        mineRow->goals += result.playerGoals;
        mineRow->asssits += result.playerAssists;
    }
    // Stored with the round just played, so this must come before the increment below.
    // getNextEnableMatch() relies on there being one record per played round.
    cvo.roundRecords.push_back(K4RRoundsVO{result.playerGoals, result.playerAssists, result.result,
                                           result.team1, result.team2, cvo.round});

    // The last two rounds always need a winner. With 10 rounds of which 6 are group rounds, 1 to 6
    // may be drawn, 7 and 8 only in a home-and-away cup, 9 and 10 never.
    const bool canDraw = cvo.round < info.totalRounds() - 1 && (groupRound || info.homeAwayRound);
    // In a knockout round the list holds just the player's own match, so nothing is simulated
    // here.
    for (const K4RAgainstVO& f : K4RCupAgainst::getAgainstList(cvo.round, cvo)) {
        if (f.team1 == cvo.myTeam || f.team2 == cvo.myTeam) continue;
        const K4RQuickSimResult score = K4RQuickSim::getResult(f.team1, f.team2, canDraw, true);
        K4RQuickSim::book(score, getTeam(f.team1, cvo), getTeam(f.team2, cvo));
    }
    cvo.round += 1;
    K4RGlobalCookie::saveCurrentLeague();
}

std::optional<K4RAgainstVO> K4RCupSimLeague::getNextEnableMatch(const K4RCupStatus* cvo, int leagueRound) {
    if (!cvo || K4RUtil::isCupFinished(cvo)) return std::nullopt;
    std::optional<K4RAgainstVO> f = K4RCupAgainst::getAaginstVOByLeagueRound(cvo->myTeam, leagueRound, *cvo);
    // With two records, cup round 2 counts as played and round 3 is still open.
    if (!f || static_cast<int>(cvo->roundRecords.size()) >= f->cupRound) return std::nullopt;
    return f;
}
