#pragma once
#include <vector>

#include "career/K4RAgainstVO.h"
#include "career/config/ItemVO.h"

// The ways into a kick scene. Each sets the kick's statics, makes the state of the match or run,
// drops the cached kick layouts and batched players, and loads "KickScene". Made, run once, dropped.

// A league or cup fixture of the current career.
class InitLeagueMatchCommand {
public:
    void excute(K4RAgainstVO againstVO, std::vector<ItemVO> items);
};

// A match of an event.
class InitEventMatchCommand {
public:
    void excute(K4RAgainstVO againstVO, std::vector<ItemVO> items);
};

// A match of a free-kick challenge.
class InitFreeKickMatchCommand {
public:
    void excute(K4RAgainstVO againstVO, std::vector<ItemVO> items);
};

// A run of three training kicks of a level. The run clears the career match.
class InitTrainingMatchCommand {
public:
    void excute(int level);
};

// A coin-kick run. The run clears the career match.
class InitCoinKickMatchCommand {
public:
    void excute();
};

// A dart-kick run. The run clears the career match.
class InitDartKickMatchCommand {
public:
    void excute();
};

// The tutorial's first scripted level; the career match is left as it was.
class InitTutoMatchCommand {
public:
    static constexpr int FIRST_LEVEL = 100;
    void excute();
};

// Fills the screens' ways into a kick (MatchStarts) with the commands above.
void installMatchStarts();
