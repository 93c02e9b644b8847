/*
 * Holds the one career match in progress and judges it. create replaces the previous match, init
 * then fixes the goals and chances it is judged by, and the counters set during play feed the
 * chance checks and the result. Pointers to an earlier match are invalid after create.
 */
#include "career/K4RLeagueMatch.h"

#include <algorithm>

#include "career/K4RGlobalCookie.h"

std::unique_ptr<K4RLeagueMatch>& K4RLeagueMatch::current() {
    static std::unique_ptr<K4RLeagueMatch> match;
    return match;
}

K4RLeagueMatch& K4RLeagueMatch::create(K4RAgainstVO againstVO, std::vector<ItemVO> items,
                                       int playedTotalLeagueMatchs) {
    current() = std::make_unique<K4RLeagueMatch>();
    K4RLeagueMatch& match = *current();
    match.againstVO = std::move(againstVO);
    match.items = std::move(items);
    match.totalRounds = playedTotalLeagueMatchs;
    return match;
}

bool K4RLeagueMatch::isFinalChance() {
    const K4RLeagueMatch* match = instance();
    // With 5 total chances this turns true at 4 used and stays true afterwards, while isMatchEnd
    // waits for 5.
    return match && match->usedChances_ >= match->winData.totalChances - 1;
}

bool K4RLeagueMatch::isMatchEnd() {
    const K4RLeagueMatch* match = instance();
    return match && match->usedChances_ >= match->winData.totalChances;
}

void K4RLeagueMatch::init(const MatchSetup& setup) {
    // A fixture with its own free kick data brings its win condition along, so the teams and the
    // set-up's difficulty values are not consulted.
    if (againstVO.freeKickVO) {
        winData = againstVO.freeKickVO->getWinData();
    } else {
        const K4RGlobalStatusVO* career = setup.winContext.career;
        const int mine = againstVO.myTeam(career);
        const int opponent = againstVO.team1 == mine ? againstVO.team2 : againstVO.team1;
        winData = K4RWinCondition::getData(mine, opponent, againstVO, setup.winContext);
    }
    // One extra chance however many such items were taken; the win condition never sees it.
    if (std::any_of(items.begin(), items.end(), [](const ItemVO& item) { return item.addChance; })) {
        winData.totalChances += 1;
    }
    myKit = setup.myKit;
    enemeyKit = setup.enemeyKit;
    ground = setup.ground;
}

K4RMatchResult K4RLeagueMatch::resultData() const {
    // A forced result replaces the whole computed one, goals and chances included.
    if (forceResultData) return *forceResultData;
    K4RMatchResult result;
    result.team1 = againstVO.team1;
    result.team2 = againstVO.team2;
    result.chances = usedChances_;
    result.playerGoals = goals_ - assist_;
    result.playerAssists = assist_;
    // The win threshold is tested first: with winGolas 3 and drawGolas 2, three goals win, two
    // draw and one loses.
    if (goals_ >= winData.winGolas) {
        result.result = K4RMatchResult::WIN;
    } else if (goals_ >= winData.drawGolas) {
        result.result = K4RMatchResult::DRAW;
    } else {
        result.result = K4RMatchResult::LOSE;
    }
    return result;
}
