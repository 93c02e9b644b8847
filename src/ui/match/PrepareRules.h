#pragma once
#include <vector>

#include "career/config/ItemVO.h"

// What kind of match the preparation screen starts; it decides which boost items it offers and the fee.
enum class PrepareMatchKind { LEAGUE, EVENT, FREE_KICK };

// The career facts the league list of items reads.
struct PrepareItemFacts {
    int season = 0;
    int playedTotalLeagueMatchs = 0;
};

// Whether the preparation screen offers the item; owned is how many the player holds.
bool prepareOffersItem(const ItemVO& item, PrepareMatchKind kind, const PrepareItemFacts& facts, int owned);

// What a tap on kick-off does before anything is spent.
enum class KickOffGate { GO, ENERGY_SHOP, COIN_SHOP };

// fee is the match's entry fee in coins (0 for league and cup matches).
KickOffGate kickOffGate(int energy, int coins, int fee);

// The delays of the kick-off after the tap: the loading screen, then the match start.
struct KickOffTimes {
    static constexpr float LOADING = 0.85f;
    static constexpr float START = 1.35f;
};
