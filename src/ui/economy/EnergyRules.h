#pragma once

// The kinds of energy cell.
enum class BuyEnergyEnum { ONE = 0, FULL = 1, ADS = 2 };

// The rules of the energy cells, as plain functions of the career's numbers.
namespace EnergyRules {

// Coins for one point in a league of that configured difficulty.
constexpr int priceForDifficulty(int difficulty) {
    switch (difficulty) {
        case 1:
            return 10;
        case 2:
            return 15;
        case 3:
            return 25;
        default:
            return difficulty * 20;
    }
}

// A full refill that would add a single point (or none) is not offered.
constexpr bool fullCellShown(int energy, int total) {
    return energy < total - 1;
}

// The ad cell waits six league matches after an ad was watched, unless the energy is gone; it also
// needs a rewarded video ready.
constexpr bool adCellShown(int energy, int energyAdRound, int playedLeagueMatches, bool adReady) {
    if (!adReady) return false;
    const int since = energyAdRound - playedLeagueMatches;
    return !((since < 0 ? -since : since) <= 6 && energy > 0);
}

inline constexpr int AD_ENERGY = 3;

}  // namespace EnergyRules
