#pragma once
#include <vector>

#include "career/K4ROfferVO.h"

// The transfer market of a season: offers from other clubs (or a renewal from the player's own) over
// the last league rounds. Offers stay in the career's list for the whole season, so a club never offers
// twice in one.
class OfferUtil {
public:
    // The career's offers (empty without a career).
    static std::vector<K4ROfferVO>& offerList();
    // Offers not rejected and made fewer than their totalRounds league matches ago.
    static std::vector<K4ROfferVO> enableOfferList();
    // The first offer of that club, in any state.
    static const K4ROfferVO* getOfferVO(int teamID);
    // May make one offer (and save); none when the window, the star points or the clubs allow none.
    static const K4ROfferVO* tryGenerate();
    // The cost of breaking an agreement with that club, by its own league's difficulty.
    static int getLiquidatedDamages(int teamID);
    // No club accepted yet, the league is over and fewer than two offers are still valid.
    static bool isLastContract();
};
