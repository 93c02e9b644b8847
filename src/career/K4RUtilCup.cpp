// The cup side of the season rules: knockout opponents, whether the player's cup is over, placings.
#include <algorithm>

#include "career/K4RMatchResult.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupVO.h"

// The number of teams left in the round picks the stored opponent. Null covers an unknown cup, a
// round past its end and an opponent not yet set. The pointer leads into cupVO and must not
// outlive it.
const K4RTeamStatusVO* K4RUtil::getAgainstTeamInKnokout(int round, const K4RCupStatus& cupVO) {
    const K4RCupVO* info = cupVO.info();
    if (!info || info->isCupEnd(round)) return nullptr;
    const std::optional<K4RTeamStatusVO>* team = nullptr;
    switch (info->getTeamNumInRound(round)) {
        case 16:
            team = &cupVO.knokoutTeam16;
            break;
        case 8:
            team = &cupVO.knokoutTeam8;
            break;
        case 4:
            team = &cupVO.knokoutTeam4;
            break;
        case 2:
            team = &cupVO.knokoutTeam2;
            break;
        default:
            return nullptr;
    }
    return *team ? &**team : nullptr;
}

// Goes from the cup's end over the place in the group to the last knockout result; each check
// relies on the ones before it having passed.
bool K4RUtil::isCupFinished(const K4RCupStatus* cvo) {
    if (!cvo) return true;
    const K4RCupVO* info = cvo->info();
    // A cup the tables do not know cannot be played on.
    if (!info || info->isCupEnd(cvo->round)) return true;
    const int groupRounds = info->totalRoundsInGroupStage();
    if (cvo->round <= groupRounds) return false;
    const Table group = getSortedGroupTeams(cvo);
    auto mine = std::find_if(group.begin(), group.end(),
                             [cvo](const K4RTeamStatusVO& row) { return row.teamID == cvo->myTeam; });
    // Indexes 0 and 1 go on, so third place or lower in the group ends the cup.
    if (mine != group.end() && mine - group.begin() > 1) return true;
    const std::vector<K4RRoundsVO>& records = cvo->roundRecords;
    // No knockout match is recorded yet, so nothing can have been lost.
    if (static_cast<int>(records.size()) < groupRounds + 1) return false;
    const K4RRoundsVO& last = records.back();
    if (info->homeAwayRound) {
        // Different opponents in the last two records mean the last match was a first leg, so the
        // tie is still open.
        if (records.size() >= 2 && records[records.size() - 2].team2 != last.team2) return false;
        return last.result != K4RMatchResult::WIN;
    }
    if (last.result == K4RMatchResult::WIN) return false;
    // After a lost semi-final the last round is still to come, and it is played only if the cup
    // has a third-place match.
    if (cvo->round == info->totalRounds()) return !info->have3rdMatch;
    return true;
}

int K4RUtil::getCupOrder(const K4RCupStatus* cvo) {
    if (!cvo || cvo->roundRecords.empty()) return 0;
    const K4RCupVO* info = cvo->info();
    if (!info) return 0;
    // round is the next one to play, so round - 1 is the last one reached.
    if (cvo->round <= info->totalRounds()) return info->getTeamNumInRound(cvo->round - 1);
    const std::vector<K4RRoundsVO>& records = cvo->roundRecords;
    int best = 1;
    if (info->have3rdMatch) {
        // A win in the match before the last led to the final, so the last match decides between 1
        // and 2; otherwise it decides between 3 and 4.
        const bool finalPlayed =
            records.size() >= 2 && records[records.size() - 2].result == K4RMatchResult::WIN;
        best = finalPlayed ? 1 : 3;
    }
    return records.back().result == K4RMatchResult::WIN ? best : best + 1;
}

K4RUtil::Table K4RUtil::getSortedGroupTeams(const K4RCupStatus* cvo) {
    if (!cvo) return {};
    Table group = cvo->groundTeams;
    sortTeamsByPoints(group, cvo->myTeam);
    return group;
}

bool K4RUtil::isInGroupStage(const K4RCupStatus* cvo) {
    if (!cvo) return false;
    const K4RCupVO* info = cvo->info();
    // With six group rounds this holds up to six recorded matches and ends with the seventh.
    return info && static_cast<int>(cvo->roundRecords.size()) <= info->totalRoundsInGroupStage();
}

bool K4RUtil::isFirstRoundInKnouts(int round, const K4RCupStatus& cupVO) {
    const K4RCupVO* info = cupVO.info();
    if (!info || round <= info->totalRoundsInGroupStage()) return false;
    // After six group rounds, 7 and 8 are the two legs of one tie, so odd rounds are first legs.
    // The last round is a single match and counts as first.
    if (info->homeAwayRound && round < info->totalRounds()) return round % 2 == 1;
    return true;
}

bool K4RUtil::isSecondRoundInKnouts(int round, const K4RCupStatus& cupVO) {
    const K4RCupVO* info = cupVO.info();
    return info && round > info->totalRoundsInGroupStage() && !isFirstRoundInKnouts(round, cupVO);
}
