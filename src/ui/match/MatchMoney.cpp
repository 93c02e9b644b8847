/*
 * Works out what a match pays from a plain MatchPayFacts, without touching coins or points. The
 * money is a sum of parts, while a win's star points come first and a loss is derived from them.
 * The ad rules at the end are also plain tests; only fullAdRound reads a remote value.
 */
#include "ui/match/MatchMoney.h"

#include <algorithm>

#include "career/K4RStarPointsUtil.h"
#include "career/RemoteConfigLoader.h"
#include "engine/math/Mathf.h"
#include "levelgen/DifficultyUtil.h"

int matchGoalAward(const MatchPayFacts& f) {
    return f.myPlayerGoals * f.goalAward;
}

int matchAssistAward(const MatchPayFacts& f) {
    return f.assist * (f.assistAsGoal ? f.goalAward : f.assistAward);
}

int matchCoinKickAward(const MatchPayFacts& f) {
    return f.coinKickItem ? f.coinKickNum * MatchAwards::COIN_KICK_COINS : 0;
}

int matchMoney(const MatchPayFacts& f) {
    return f.salary + matchGoalAward(f) + matchAssistAward(f) + matchCoinKickAward(f);
}

int winStarPoints(int starPoints, int difficulty) {
    const int level = K4RStarPointsUtil::levelOf(starPoints);
    // At star level 1 a match of difficulty 2 still pays 10, from level 2 on it pays 2; level 0
    // and difficulty 3 always pay 10.
    const bool easy = difficulty < 2 || (difficulty == 2 && level >= 2);
    return level >= 1 && easy ? 2 : 10;
}

int matchStarPoints(const MatchPayFacts& f) {
    const int win = winStarPoints(f.starPoints, f.leagueDifficulty);
    if (f.result == K4RMatchResult::WIN) return f.starPointsItem ? win * 2 : win;
    // A draw shows the contract's draw points but moves no star points.
    if (f.result != K4RMatchResult::LOSE || f.starPoints <= f.leagueFloor) return 0;
    const float ratio =
        DifficultyUtil::reduceStarPointsRatioForLevel(K4RStarPointsUtil::levelOf(f.starPoints));
    // A loss costs at least one point: a win worth 2 with a ratio of 5 gives 0.4, which rounds to
    // 0 and is raised to 1.
    return -std::max(1, engine::Mathf::RoundToInt(static_cast<float>(win) / ratio));
}

bool bonusAdDue(int result, int round) {
    return result == K4RMatchResult::WIN && round % MatchAwards::BONUS_AD_ROUNDS == 0;
}

int fullAdRound() {
    return RemoteConfigLoader::intOr(RemoteConfigLoader::FULL_AD_ROUND, 3);
}

bool interstitialDue(bool bonusWatched, int playedRounds, int fullAdRound, int playedTotalLeagueMatchs) {
    // Keeps a remote value of 0 or less out of the modulo.
    const int n = std::max(1, fullAdRound);
    return !bonusWatched && (playedRounds + 1) % n == 0 && playedTotalLeagueMatchs >= 4;
}
