/*
 * Holds the teams, costs, awards and won state of one match as a plain value, and lists its
 * members in one template, so that each visitor sees the same numbers, names and order.
 */
#pragma once

// One match of the event ladder.
struct K4REventMatchVO {
    static constexpr const char* xmlName = "K4REventMatchVO";

    int myTeam = 0;
    int enemeyTeam = 0;
    int costCoin = 0;
    int costEnergy = 0;
    int awardStarPoints = 0;
    int awardGems = 0;
    // A ladder refresh leaves this at 0, and the coin payout runs only above 0.
    int awardCoins = 0;
    int level = 1;
    bool done = false;
    int unlockStar = 0;

    // Self is deduced, so the one list serves const and mutable objects.
    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "myTeam", s.myTeam);
        v.field(2, "enemeyTeam", s.enemeyTeam);
        v.field(3, "costCoin", s.costCoin);
        v.field(4, "costEnergy", s.costEnergy);
        v.field(5, "awardStarPoints", s.awardStarPoints);
        v.field(6, "awardGems", s.awardGems);
        v.field(7, "awardCoins", s.awardCoins);
        v.field(8, "level", s.level);
        v.field(9, "done", s.done);
        v.field(10, "unlockStar", s.unlockStar);
    }
    bool operator==(const K4REventMatchVO&) const = default;
};
