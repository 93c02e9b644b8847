#pragma once

// One played league or cup round of the player.
struct K4RRoundsVO {
    static constexpr const char* xmlName = "K4RRoundsVO";

    int goals = 0;    // the player's
    int assists = 0;  // the player's
    int result = 0;   // a K4RMatchResult code
    int team1 = 0;    // home
    int team2 = 0;    // away
    int round = 0;

    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "goals", s.goals);
        v.field(2, "assists", s.assists);
        v.field(3, "result", s.result);
        v.field(4, "team1", s.team1);
        v.field(5, "team2", s.team2);
        v.field(6, "round", s.round);
    }
    bool operator==(const K4RRoundsVO&) const = default;
};
