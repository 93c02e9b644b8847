/*
 * Decides which boost items are offered and whether a kick-off can go ahead.
 */
#include "ui/match/PrepareRules.h"

bool prepareOffersItem(const ItemVO& item, PrepareMatchKind kind, const PrepareItemFacts& facts, int owned) {
    switch (kind) {
        case PrepareMatchKind::EVENT:
            return !item.coinKick && !item.addTransPoint;
        case PrepareMatchKind::FREE_KICK:
            return !item.coinKick && !item.addTeammate && !item.addTransPoint && !item.penalty;
        case PrepareMatchKind::LEAGUE:
            break;
    }
    // For league matches one reason is enough: in season 0 after 3 matches, an unowned item with
    // showRound 5 stays hidden.
    return facts.season > 0 || owned > 0 || facts.playedTotalLeagueMatchs >= item.showRound;
}

KickOffGate kickOffGate(int energy, int coins, int fee) {
    // Energy comes first, so a player short of both is sent to the energy shop.
    if (energy <= 0) return KickOffGate::ENERGY_SHOP;
    if (fee > 0 && coins < fee) return KickOffGate::COIN_SHOP;
    return KickOffGate::GO;
}
