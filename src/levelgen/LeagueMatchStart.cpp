/*
 * Builds a career match in two steps: the match object is made from the opponent and items, then
 * init receives a setup gathered from the kit screens, the career and the difficulty helpers.
 */
#include "levelgen/LeagueMatchStart.h"

#include "career/K4RGlobalCookie.h"
#include "career/KitAndSkinHelper.h"
#include "engine/math/Random.h"
#include "levelgen/DifficultyUtil.h"

K4RLeagueMatch& LeagueMatchStart::create(K4RAgainstVO againstVO, std::vector<ItemVO> items) {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // Without a current career the match is created with a played count of 0.
    K4RLeagueMatch& match = K4RLeagueMatch::create(std::move(againstVO), std::move(items),
                                                   career ? career->playedTotalLeagueMatchs : 0);
    match.init(currentSetup());
    return match;
}

MatchSetup LeagueMatchStart::currentSetup() {
    MatchSetup setup;
    setup.myKit = KitAndSkinHelper::tempMyKit;
    setup.enemeyKit = KitAndSkinHelper::tempEnemeyKit;
    // Whole-number ranges leave out the upper end, so the ground is 1, 2, 3 or 4.
    setup.ground = engine::Random::Range(1, 5);
    WinConContext& c = setup.winContext;
    c.career = K4RGlobalCookie::currentLeagueData();
    // Read with the new match in progress: create() installs it before init runs.
    c.isFirst20Matchs = DifficultyUtil::isFirstNMatchs(20);
    c.isFirst3Matchs = DifficultyUtil::isFirstNMatchs(3);
    c.isForBeginer = DifficultyUtil::isForBeginer();
    c.matchDifficulty = DifficultyUtil::matchDifficulty();
    c.winInRow = DifficultyUtil::getWinInRow();
    c.loseOrDrawInRow = DifficultyUtil::getLoseOrDrawInRow();
    return setup;
}
