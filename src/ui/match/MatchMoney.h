#pragma once
#include "career/K4RMatchResult.h"

// What a league or cup match pays: its money and its star points.
struct MatchPayFacts {
    int salary = 0;
    int goalAward = 0;
    int assistAward = 0;
    bool assistAsGoal = false;  // the talent PASS_GET_COINS: an assist earns the goal award
    int myPlayerGoals = 0;
    int assist = 0;
    bool coinKickItem = false;
    int coinKickNum = 0;
    bool starPointsItem = false;
    int result = K4RMatchResult::LOSE;  // WIN, DRAW or LOSE
    int starPoints = 0;                 // the player's points before the match
    int leagueDifficulty = 1;           // the match difficulty: the league's 1 to 3, 3 for cups
    int leagueFloor = 0;                // the current league's floor of star points
};

struct MatchAwards {
    static constexpr int COIN_KICK_COINS = 25;
    static constexpr int BONUS_COINS = 20;
    static constexpr int BONUS_STAR_POINTS = 25;
    static constexpr int BONUS_AD_ROUNDS = 3;  // the bonus ad follows a win in every third round
};

int matchGoalAward(const MatchPayFacts& f);
int matchAssistAward(const MatchPayFacts& f);
int matchCoinKickAward(const MatchPayFacts& f);
// Salary, goals, assists and coin kicks; the bonus ad's coins are paid apart.
int matchMoney(const MatchPayFacts& f);
// The star points of a win at the player's star level and the match's difficulty.
int winStarPoints(int starPoints, int difficulty);
// What the match adds to the star points (negative: removes), the booster counted.
int matchStarPoints(const MatchPayFacts& f);

// Whether a win's bonus ad is offered after the match of that round of the season (a rewarded ad ready).
bool bonusAdDue(int result, int round);
// The remote key "fullAdRound", 3 when absent: the interstitial follows every fullAdRound-th round played.
int fullAdRound();
// Whether the interstitial follows the match.
bool interstitialDue(bool bonusWatched, int playedRounds, int fullAdRound, int playedTotalLeagueMatchs);
