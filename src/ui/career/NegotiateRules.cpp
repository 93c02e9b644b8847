/*
 * Draws the random result of one negotiation and writes it into an offer. draw just reads the base
 * contract and returns an Outcome; apply is the step that changes the offer.
 */
#include "ui/career/NegotiateRules.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace negotiation {

Outcome draw(const K4RContractVO& base, bool talent, engine::RandomSource& random) {
    Outcome out;
    if (random.value() <= (talent ? FAIL_CHANCE_WITH_TALENT : FAIL_CHANCE)) {
        out.rejected = true;
        return out;
    }
    // One roll picks the mix: below 0.3 salary alone, from 0.3 to below 0.6 coins alone, from 0.6
    // both.
    const float r = random.value();
    const bool salary = r < 0.3f || r >= 0.6f;
    const bool coins = r >= 0.3f;
    // An int range leaves out its upper end.
    if (salary) out.extraSalary = std::clamp(random.range(0, base.salary / 3 + 1), 1, 3);
    // A base award of 150 rolls 31 to 49; one of 30 rolls 7 to 9, which the clamp lifts to 15.
    if (coins)
        out.extraAwardCoins =
            std::clamp(random.range(base.awardCoinWhenDone / 5 + 1, base.awardCoinWhenDone / 3), 15, 100);
    if (random.value() < STAR_POINTS_CHANCE) {
        out.extraAwardStarPoints = std::clamp(
            random.range(base.awardStarPointsWhenDone / 8 + 1, base.awardStarPointsWhenDone / 5 + 1), 5, 45);
    }
    return out;
}

void apply(const Outcome& outcome, K4ROfferVO& offer) {
    offer.negotiated = true;
    if (outcome.rejected) {
        offer.rejected = true;
        return;
    }
    if (outcome.extraSalary > 0) offer.extraSalary = outcome.extraSalary;
    if (outcome.extraAwardCoins > 0) offer.extraAwardCoins = outcome.extraAwardCoins;
    if (outcome.extraAwardStarPoints > 0) offer.extraAwardStarPoints = outcome.extraAwardStarPoints;
}

}  // namespace negotiation
