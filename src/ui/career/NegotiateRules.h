#pragma once
#include "career/K4RContractVO.h"
#include "career/K4ROfferVO.h"

namespace engine {
class RandomSource;
}

// One negotiation of an offer: the club withdraws it, or improves its salary, its coin award or both,
// and now and then its star-point award too.
namespace negotiation {

constexpr float FAIL_CHANCE = 0.45f;
constexpr float FAIL_CHANCE_WITH_TALENT = 0.15f;
constexpr float STAR_POINTS_CHANCE = 0.35f;

struct Outcome {
    bool rejected = false;
    int extraSalary = 0;
    int extraAwardCoins = 0;
    int extraAwardStarPoints = 0;
};

// base is the club's contract without extras; talent is the talent that calms the clubs.
Outcome draw(const K4RContractVO& base, bool talent, engine::RandomSource& random);
// Marks the offer negotiated and writes the outcome into it.
void apply(const Outcome& outcome, K4ROfferVO& offer);

}  // namespace negotiation
