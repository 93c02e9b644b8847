/*
 * Plain data with zero defaults, which K4RContractGenerator fills and fields() hands to a visitor
 * member by member.
 */
#pragma once

// The running contract: pay per match and per goal, and the award when the target place is reached.
struct K4RContractVO {
    static constexpr const char* xmlName = "K4RContractVO";

    int goalAward = 0;
    int assistAward = 0;
    int salary = 0;
    int winAwardPoints = 0;
    int drawAwardPoints = 0;
    // The league place to reach; a smaller number is a harder target.
    int teamOrder = 0;
    int cupOrder = 0;
    int awardCoinWhenDone = 0;
    // Set to 1.5 times the coin award before any offer extras are added.
    int awardStarPointsWhenDone = 0;

    // Self is deduced, so one list serves const and mutable objects alike.
    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "goalAward", s.goalAward);
        v.field(2, "assistAward", s.assistAward);
        v.field(3, "salary", s.salary);
        v.field(4, "winAwardPoints", s.winAwardPoints);
        v.field(5, "drawAwardPoints", s.drawAwardPoints);
        v.field(6, "teamOrder", s.teamOrder);
        v.field(7, "cupOrder", s.cupOrder);
        v.field(8, "awardCoinWhenDone", s.awardCoinWhenDone);
        v.field(9, "awardStarPointsWhenDone", s.awardStarPointsWhenDone);
    }
    bool operator==(const K4RContractVO&) const = default;
};
