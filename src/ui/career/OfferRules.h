#pragma once
#include <vector>

#include "career/K4ROfferVO.h"

// What an offer's cell and the badge show, from the offer, the league matches the career has played and
// the club signed for next season (0 for none).
enum class OfferStatus { SIGNED, CLOSED, OPEN, EXPIRED };

// League matches the offer still stands for; 0 or less once it has run out.
int offerMatchesLeft(const K4ROfferVO& offer, int played);
bool offerWithinMatches(const K4ROfferVO& offer, int played);
bool offerIsOpen(const K4ROfferVO& offer, int played);
OfferStatus offerStatus(const K4ROfferVO& offer, int played, int acceptedTeamOffer);
// The mark of an offer not yet looked at; a refusal does not put it out, running out does.
bool offerIsNew(const K4ROfferVO& offer, int played);
bool anyNewOffer(const std::vector<K4ROfferVO>& offers, int played);
// The signed club's offer first, then the open ones, then the rest; the list's order within each.
std::vector<K4ROfferVO> sortedOffers(std::vector<K4ROfferVO> offers, int played, int acceptedTeamOffer);
