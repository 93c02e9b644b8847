#pragma once

// A transfer offer received this season.
struct K4ROfferVO {
    static constexpr const char* xmlName = "K4ROfferVO";

    int teamID = 0;
    int round = 0;  // played league matches when it was made
    bool isChecked = false;
    int totalRounds = 3;  // league matches it stays valid
    bool rejected = false;
    bool negotiated = false;
    int extraSalary = 0;
    int extraAwardCoins = 0;
    int extraAwardStarPoints = 0;
    bool helpLD = false;  // the club pays the cost of breaking an earlier agreement

    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "teamID", s.teamID);
        v.field(2, "round", s.round);
        v.field(3, "isChecked", s.isChecked);
        v.field(4, "totalRounds", s.totalRounds);
        v.field(5, "rejected", s.rejected);
        v.field(6, "negotiated", s.negotiated);
        v.field(7, "extraSalary", s.extraSalary);
        v.field(8, "extraAwardCoins", s.extraAwardCoins);
        v.field(9, "extraAwardStarPoints", s.extraAwardStarPoints);
        v.field(10, "helpLD", s.helpLD);
    }
    bool operator==(const K4ROfferVO&) const = default;
};
