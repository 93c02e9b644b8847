/*
 * Replaces a drawn kick kind by NORMAL when its limit is reached. The counts cover kicks already
 * played, so "> 1" lets a second one through and stops the third.
 */
#include "levelgen/KickCaps.h"

KickType capKickType(KickType drawn, const KickCapInputs& in) {
    bool capped = false;
    switch (drawn) {
        case KickType::CHIPSHOT:
            capped = in.chipShotNum > 1 || in.isForBeginer;
            break;
        case KickType::FREEKICK:
            // One earlier free kick blocks another during the first ten matches, but not
            // afterwards.
            capped = in.freeKickNum >= 2 || (in.freeKickNum > 0 && in.isFirst10Matchs) || in.isFirst3Matchs;
            break;
        case KickType::CORNOR:
            capped = in.cornorNum > 1;
            break;
        case KickType::ONEONONE:
            capped = in.oneOnOneNum > 1;
            break;
        case KickType::ONEONONEPASS:
            capped = in.oneOnOnePassNum > 1;
            break;
        case KickType::PENALTY:
            // With 4 rounds played a first penalty may stand; with 5 it becomes NORMAL.
            capped = in.penaltyNum > 0 || in.totalRounds % 4 != 0;
            break;
        case KickType::SIDELINE:
            capped = in.sideLineNum > 1;
            break;
        case KickType::SIDEPASS:
            capped = in.sidePassNum > 1;
            break;
        default:
            break;
    }
    return capped ? KickType::NORMAL : drawn;
}
