/*
 * Works fixtures out on demand from the cup's state and configuration and stores none of them.
 * getAgainstList() picks the source by round, the pair table for the group or the ladder opponent
 * for a knockout, and the lookups for a single team search its result, so they share its limits.
 */
#include "career/K4RCupAgainst.h"

#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"

namespace {

K4RAgainstVO fixture(int team1, int team2, int cupRound, const K4RCupStatus& cvo) {
    K4RAgainstVO f;
    f.team1 = team1;
    f.team2 = team2;
    f.cupID = cvo.cupID;
    f.cupRound = cupRound;
    return f;
}

}  // namespace

std::vector<K4RAgainstVO> K4RCupAgainst::getAgainstList(int cupRound, const K4RCupStatus& cvo) {
    const K4RCupVO* info = cvo.info();
    if (!info || cupRound > info->totalRounds()) return {};
    if (cupRound > info->totalRoundsInGroupStage()) {
        // A knockout round yields a single fixture, with the player's side always as team1.
        const K4RTeamStatusVO* opponent = K4RUtil::getAgainstTeamInKnokout(cupRound, cvo);
        if (!opponent) return {};
        return {fixture(cvo.myTeam, opponent->teamID, cupRound, cvo)};
    }
    return getAgainstVOInGroupStage(cupRound, cvo);
}

std::vector<K4RAgainstVO> K4RCupAgainst::getAgainstVOInGroupStage(int round, const K4RCupStatus& cvo) {
    // Home side first: rounds 1 to 3 are one round robin, 4 to 6 its return matches.
    static constexpr int kPairs[6][4] = {{0, 3, 1, 2}, {1, 0, 3, 2}, {2, 0, 3, 1},
                                         {3, 0, 2, 1}, {0, 1, 2, 3}, {0, 2, 1, 3}};
    if (round < 1 || round > 6 || cvo.groundTeams.size() < 4) return {};
    // The pairs are positions in groundTeams, so reordering that list during a cup would change
    // its fixtures. Round 1 has row 0 at home to row 3; round 4 turns that around.
    const int* p = kPairs[round - 1];
    auto id = [&cvo](int i) { return cvo.groundTeams[static_cast<std::size_t>(i)].teamID; };
    return {fixture(id(p[0]), id(p[1]), round, cvo), fixture(id(p[2]), id(p[3]), round, cvo)};
}

std::optional<K4RAgainstVO> K4RCupAgainst::getAgainstVO(int team, int cupRound, const K4RCupStatus& cvo) {
    for (K4RAgainstVO& f : getAgainstList(cupRound, cvo)) {
        if (f.team1 == team || f.team2 == team) return std::move(f);
    }
    return std::nullopt;
}

std::optional<K4RAgainstVO> K4RCupAgainst::getAaginstVOByLeagueRound(int team, int leagueRound,
                                                                     const K4RCupStatus& cvo) {
    const K4RCupVO* info = cvo.info();
    if (!info) return std::nullopt;
    const int cupRound = K4RCupConfProxy::instance().getCupRoundByLeagueRound(leagueRound, *info);
    // Cup round 0 means that no cup match falls on this league round.
    if (cupRound == 0) return std::nullopt;
    return getAgainstVO(team, cupRound, cvo);
}

std::optional<K4RAgainstVO> K4RCupAgainst::getNextAgainst(int team, const K4RCupStatus& cvo) {
    std::optional<K4RAgainstVO> next = getAgainstVO(team, cvo.round, cvo);
    const K4RCupVO* info = cvo.info();
    // The next round is tried only when the team has no fixture in the current one.
    if (!next && info && info->have3rdMatch) next = getAgainstVO(team, cvo.round + 1, cvo);
    return next;
}

int K4RCupAgainst::getOpponentTeam(int team, int round, const K4RCupStatus& cvo) {
    std::optional<K4RAgainstVO> f = getAgainstVO(team, round, cvo);
    // 0 stands for no opponent, as when the team does not play in that round.
    if (!f) return 0;
    return f->team1 == team ? f->team2 : f->team1;
}
