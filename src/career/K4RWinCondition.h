#pragma once
#include "career/K4RAgainstVO.h"
#include "career/WinConData.h"

struct K4RGlobalStatusVO;

// What the win condition reads besides the two teams: the career and the difficulty values of the match
// being created (with that fixture as the match in progress).
struct WinConContext {
    const K4RGlobalStatusVO* career = nullptr;
    bool isFirst20Matchs = false;  // DifficultyUtil.isFirstNMatchs(20)
    bool isFirst3Matchs = false;   // DifficultyUtil.isFirstNMatchs(3)
    bool isForBeginer = false;
    int matchDifficulty = 1;
    int winInRow = 0;
    int loseOrDrawInRow = 0;
};

// The game's main balancing rule: how many chances a match has and how many goals win or draw it, from
// the teams' abilities, the competition and the player's form.
class K4RWinCondition {
public:
    static WinConData getData(int myTeam, int enemeyTeam, const K4RAgainstVO& againstVO,
                              const WinConContext& context);
};
