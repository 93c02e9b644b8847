#pragma once
#include "career/K4RMatchResult.h"

// One row of the league table or of a cup group.
struct K4RTeamStatusVO {
    static constexpr const char* xmlName = "K4RTeamStatusVO";

    int teamID = 0;
    int win = 0;
    int lose = 0;
    int draw = 0;
    int cupID = 0;
    int goals = 0;
    int asssits = 0;

    int points() const { return 3 * win + draw; }
    // Counts one match of this team with its result code.
    void addResult(int result) {
        int& count = result == K4RMatchResult::WIN ? win : result == K4RMatchResult::DRAW ? draw : lose;
        count += 1;
    }

    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "teamID", s.teamID);
        v.field(2, "win", s.win);
        v.field(3, "lose", s.lose);
        v.field(4, "draw", s.draw);
        v.field(5, "cupID", s.cupID);
        v.field(6, "goals", s.goals);
        v.field(7, "asssits", s.asssits);
    }
    bool operator==(const K4RTeamStatusVO&) const = default;
};
