/*
 * Works out an offer's status, its new mark and the list order from the values passed in, without
 * reading the career. offerWithinMatches is the shared test behind all three, so they agree on
 * when an offer runs out.
 */
#include "ui/career/OfferRules.h"

#include <algorithm>

int offerMatchesLeft(const K4ROfferVO& offer, int played) {
    return offer.totalRounds + offer.round - played;
}

// With round 5 and totalRounds 10 the offer still stands at 14 matches played and has run out at
// 15.
bool offerWithinMatches(const K4ROfferVO& offer, int played) {
    return played - offer.round < offer.totalRounds;
}

bool offerIsOpen(const K4ROfferVO& offer, int played) {
    return !offer.rejected && offerWithinMatches(offer, played);
}

// The signed club is tested first, so its offer stays SIGNED even when rejected or run out.
OfferStatus offerStatus(const K4ROfferVO& offer, int played, int acceptedTeamOffer) {
    if (acceptedTeamOffer != 0 && offer.teamID == acceptedTeamOffer) return OfferStatus::SIGNED;
    if (offer.rejected) return OfferStatus::CLOSED;
    return offerWithinMatches(offer, played) ? OfferStatus::OPEN : OfferStatus::EXPIRED;
}

bool offerIsNew(const K4ROfferVO& offer, int played) {
    return !offer.isChecked && offerWithinMatches(offer, played);
}

bool anyNewOffer(const std::vector<K4ROfferVO>& offers, int played) {
    return std::any_of(offers.begin(), offers.end(),
                       [played](const K4ROfferVO& o) { return offerIsNew(o, played); });
}

std::vector<K4ROfferVO> sortedOffers(std::vector<K4ROfferVO> offers, int played, int acceptedTeamOffer) {
    // The scores are 1100, 1000, 100 or 0, so signed outranks open.
    auto score = [&](const K4ROfferVO& o) {
        return (acceptedTeamOffer != 0 && o.teamID == acceptedTeamOffer ? 1000 : 0) +
               (offerIsOpen(o, played) ? 100 : 0);
    };
    std::stable_sort(offers.begin(), offers.end(),
                     [&](const K4ROfferVO& a, const K4ROfferVO& b) { return score(a) > score(b); });
    return offers;
}
