/*
 * Turns a pairing into a number of chances and the goals that win or draw the match. getData
 * builds one advantage figure from both abilities and the league adjustment, floors or shrinks it
 * by competition, and looks up a band of three numbers. A cup fixture then goes through the cup
 * rule and a league fixture through the form rule, before the draw and win goals are capped. The
 * advantage must be final before the lookup, since the later steps change the band alone.
 */
#include "career/K4RWinCondition.h"

#include <algorithm>

#include "career/K4RGlobalStatusVO.h"
#include "career/K4RMatchResult.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/core/Log.h"

namespace {

struct Band {
    int total;
    int win;
    int draw;
};

float abilityOf(int teamID) {
    if (const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(teamID)) return team->ability;
    engine::Log::error("win condition: no team " + std::to_string(teamID));
    return 0;
}

const LeagueVO* leagueOf(const std::string& index) {
    return K4RLeagueConfProxy::instance().getLeagueVOByIndex(index);
}

// A club playing outside its own league's level is rated as a club of the league it plays in.
float leagueAdjustment(int myTeam, const K4RGlobalStatusVO* career) {
    if (myTeam > 9999 || !career) return 0;
    const K4RTeamVO* club = K4RTeamsConfigProxy::instance().getTeamVOByID(myTeam);
    const LeagueVO* current = leagueOf(career->leagueIndex);
    const LeagueVO* own = club ? leagueOf(club->orgLeagueIndex) : nullptr;
    if (!current || !own) return 0;
    // Playing above the club's own level adds to the advantage: current 2 against own 1 adds 20,
    // current 3 against own 2 adds 10.
    if (current->difficulty > own->difficulty) return current->difficulty == 2 ? 20.0f : 10.0f;
    if (current->difficulty < own->difficulty) return -10;
    return 0;
}

// A higher advantage asks for fewer goals. With p = 1, an advantage of 12 gives 4 chances, 2 to
// win and 1 to draw, while -20 gives 4, 4 and 3, so every chance must go in to win.
Band bandOf(float a, int p) {
    if (a >= 20) return {4 + p, 2, 1};
    if (a >= 10) return {3 + p, 2, 1};
    if (a >= -5) return {4 + p, 3, 2};
    if (a >= -13) return {4 + p, 3 + p, 2 + p};
    return {3 + p, 3 + p, 2 + p};
}

// The pointer leads into the career's own optional, so it must not outlive that cup status.
const K4RCupStatus* cupStatusOf(const K4RGlobalStatusVO* career, int cupID) {
    if (!career) return nullptr;
    if (career->leagueCupStatus && career->leagueCupStatus->cupID == cupID) return &*career->leagueCupStatus;
    if (career->nationalCupStatus && career->nationalCupStatus->cupID == cupID)
        return &*career->nationalCupStatus;
    return nullptr;
}

bool sameTeams(const K4RRoundsVO& played, const K4RAgainstVO& fixture) {
    return (played.team1 == fixture.team1 && played.team2 == fixture.team2) ||
           (played.team1 == fixture.team2 && played.team2 == fixture.team1);
}

// Second legs answer the first leg; finals and single-leg knockouts cannot be drawn.
void applyCupRule(Band& band, const K4RAgainstVO& fixture, const WinConContext& context) {
    const K4RCupStatus* state = cupStatusOf(context.career, fixture.cupID);
    if (!state) return;
    const K4RCupVO* cup = K4RCupConfProxy::instance().getCupVO(fixture.cupID);
    if (!cup) return;
    const int round = state->round;
    const int groupRounds = cup->totalRoundsInGroupStage();
    const bool secondLegCheck = cup->homeAwayRound && round > groupRounds && round < cup->totalRounds() &&
                                state->myTeam == fixture.myTeam(context.career) &&
                                !state->roundRecords.empty();
    if (secondLegCheck) {
        const K4RRoundsVO& last = state->roundRecords.back();
        if (!sameTeams(last, fixture)) return;  // the first leg is still to come
        // From a band of 5, 3, 2, a lost first leg asks for 4 goals, a won one for 2 and a drawn
        // one leaves 3.
        if (last.result == K4RMatchResult::LOSE) band.win = std::min(band.total, band.win + 1);
        if (last.result == K4RMatchResult::WIN) band.win = std::max(1, band.win - 1);
        band.draw = band.win;
        return;
    }
    if (round == cup->totalRounds()) {
        band.win = std::min(band.total, band.win + 1);
        band.draw = band.win;
    } else if (!cup->homeAwayRound && round > groupRounds) {
        band.draw = band.win;
    }
}

void applyFormRule(Band& band, const WinConContext& context) {
    const int run = context.matchDifficulty == 3 ? 2 : 3;
    if (context.winInRow < run) {
        if (context.loseOrDrawInRow > 2) band.total += 1;
    } else if (band.total - band.win > 1) {
        // One chance is taken away only while another stays to spare: 4 chances with 2 to win
        // become 3, but 3 with 2 stay.
        band.total -= 1;
    }
}

}  // namespace

WinConData K4RWinCondition::getData(int myTeam, int enemeyTeam, const K4RAgainstVO& againstVO,
                                    const WinConContext& context) {
    float a = abilityOf(myTeam) + leagueAdjustment(myTeam, context.career) - abilityOf(enemeyTeam);
    if (againstVO.isEvent()) a = std::max(0.0f, a);
    if (againstVO.isLeague() && context.isFirst20Matchs) a = std::max(0.0f, a);
    // The parity of the id sum varies the band without a random draw, so a pairing gets the same p
    // home and away.
    const int p = (myTeam + enemeyTeam) % 2 == 0 ? 1 : 0;
    if (againstVO.isCup()) {
        // Only a positive advantage shrinks, so favourites get harder matches and underdogs keep
        // their rating: 24 becomes 12 and drops one band.
        if (a > 0) a *= 0.5f;
    } else if (againstVO.isLeague() && context.matchDifficulty == 3 && a > 0) {
        a *= 0.7f;
    }
    Band band = bandOf(a, p);
    if (context.isForBeginer && againstVO.isLeague()) {
        const int q = context.isFirst3Matchs ? 0 : p;
        // The beginner band replaces the looked-up one entirely, so abilities no longer count; the
        // form rule below still applies to it.
        band = {4 + q, 2 + q, 1 + q};
    }
    if (againstVO.isCup()) applyCupRule(band, againstVO, context);
    if (againstVO.isLeague()) applyFormRule(band, context);

    WinConData data;
    data.totalChances = band.total;
    data.winGolas = std::min(band.win, band.total);
    // An event has no separate draw count; elsewhere a draw never needs more goals than a win.
    data.drawGolas = band.draw > data.winGolas || againstVO.isEvent() ? data.winGolas : band.draw;
    return data;
}
