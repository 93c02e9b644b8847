#pragma once
#include "core/KickEnums.h"

// What the per-match caps on kick kinds look at: the kinds already played in the match and the
// career's progress.
struct KickCapInputs {
    int chipShotNum = 0;
    int freeKickNum = 0;
    int cornorNum = 0;
    int oneOnOneNum = 0;
    int oneOnOnePassNum = 0;
    int penaltyNum = 0;
    int sideLineNum = 0;
    int sidePassNum = 0;
    int totalRounds = 0;  // league matches played when the match was made
    bool isForBeginer = false;
    bool isFirst10Matchs = false;
    bool isFirst3Matchs = false;
};

// The drawn kind, or NORMAL when the match already has enough of it: at most two of each kind, one
// penalty and only in every fourth league match, no chip shot for a beginner, no free kick in the first
// three league matches and one in the first ten.
KickType capKickType(KickType drawn, const KickCapInputs& in);
