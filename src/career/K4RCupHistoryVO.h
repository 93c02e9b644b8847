/*
 * Plain record with zero defaults; fields() passes each member to a visitor under its own number
 * and name, for const and mutable objects alike, and equality compares member by member.
 */
#pragma once

// One cup of a finished season.
struct K4RCupHistoryVO {
    static constexpr const char* xmlName = "K4RCupHistoryVO";

    int cupID = 0;
    int order = 0;  // the placing, 1 = won
    int playerGoals = 0;
    int playerAssists = 0;
    int team = 0;  // the player's side
    int playedRounds = 0;

    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "cupID", s.cupID);
        v.field(2, "order", s.order);
        v.field(3, "playerGoals", s.playerGoals);
        v.field(4, "playerAssists", s.playerAssists);
        v.field(5, "team", s.team);
        v.field(6, "playedRounds", s.playedRounds);
    }
    bool operator==(const K4RCupHistoryVO&) const = default;
};
