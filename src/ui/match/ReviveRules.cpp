/*
 * Decides prices, countdown length, ad network, hint and event names from plain values, keeping no
 * state of its own. The two price functions come first in this: length, affordability and events
 * are all derived from them, so a price change reaches them too.
 */
#include "ui/match/ReviveRules.h"

int reviveCostGem(const ReviveFacts& f) {
    if (f.reviveTime == 0 && f.freeReviveItem) return 0;
    if (f.challenge || f.freeByTalent) return 0;
    if (f.season == 0) {
        if (f.round >= 1 && f.round <= 5) return 0;
        // In round 7 the first revive is free, the second costs 1 gem and the third is free again.
        if (f.round >= 6 && f.round <= 10) return f.reviveTime % 2 == 0 ? 0 : 1;
    }
    return 1;
}

int reviveCostCoins(const ReviveFacts& f) {
    if ((f.reviveTime == 0 && f.freeReviveItem) || f.freeByTalent) return 0;
    // Without a free revive the price climbs by 10 each time: 20, 30, 40.
    return f.challenge ? 20 + 10 * f.reviveTime : 0;
}

float reviveCountdown(const ReviveFacts& f, bool adOffered) {
    if ((reviveCostGem(f) == 0 && reviveCostCoins(f) == 0) || adOffered) return 2.0f;
    return f.leagueMode && f.gems <= 0 ? 1.45f : 1.8f;
}

bool reviveUnaffordable(const ReviveFacts& f) {
    const int coins = reviveCostCoins(f);
    const int gems = reviveCostGem(f);
    return (coins > 0 && f.coins < coins) || (gems > 0 && f.gems < gems);
}

AD_SHOW_ENUM reviveAdType(const ReviveAdFacts& f) {
    if (f.adUsedThisMatch) return AD_SHOW_ENUM::NONE;
    // With the threshold at 4 and the last such ad in round 3, this network is next chosen at 7
    // played rounds.
    if (f.admobReady && f.playedRounds - f.lastClickAdmobRound >= f.threshold)
        return AD_SHOW_ENUM::ADMOB_ONLY;
    return f.videoOrMediationReady ? AD_SHOW_ENUM::KOVAX_CB_ONLY : AD_SHOW_ENUM::NONE;
}

ReviveHint reviveHint(const WinConData& win, int goals, int usedChances) {
    const int left = win.totalChances - usedChances;
    // With 2 goals, 3 chances left and 5 goals needed to win, every chance left must score; one
    // miss puts the win out of reach.
    if (goals + left == win.winGolas && !win.noDraw()) return ReviveHint::DRAW;
    if (goals + left == win.drawGolas) return ReviveHint::LOSE;
    return ReviveHint::NONE;
}

bool freeReviveByTalent(float draw, int reviveNum) {
    return draw <= 0.2f || (reviveNum >= 1 && reviveNum % 5 == 0);
}

std::string reviveMissedEvent(const ReviveFacts& f) {
    if (f.challenge) {
        const int coins = reviveCostCoins(f);
        return coins > 0 ? "no_revive2" + std::to_string(coins) : "";
    }
    const int gems = reviveCostGem(f);
    return gems > 0 ? "no_revive" + std::to_string(gems) : "";
}

std::string revivePaidEvent(const ReviveFacts& f) {
    const int gems = reviveCostGem(f);
    if (gems > 0) return "revive_" + std::to_string(gems);
    const int coins = reviveCostCoins(f);
    return coins > 0 ? "revive2_" + std::to_string(coins) : "";
}
