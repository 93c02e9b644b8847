#pragma once
#include <optional>
#include <vector>

#include "career/K4RAgainstVO.h"
#include "career/K4RRoundsVO.h"
#include "career/K4RTeamStatusVO.h"

struct K4RCupVO;

// A cup the career is playing: the player's group and the ladder of knockout opponents drawn at its start.
struct K4RCupStatus {
    static constexpr const char* xmlName = "K4RCupStatus";

    int cupID = 0;
    std::vector<K4RAgainstVO> againstList;
    int round = 1;  // the next cup round to play
    int myTeam = 0;
    int goals = 0;
    int assists = 0;
    int chances = 0;
    std::vector<K4RTeamStatusVO> groundTeams;
    std::optional<K4RTeamStatusVO> knokoutTeam16;
    std::optional<K4RTeamStatusVO> knokoutTeam8;
    std::optional<K4RTeamStatusVO> knokoutTeam4;
    std::optional<K4RTeamStatusVO> knokoutTeam2;
    std::vector<K4RRoundsVO> roundRecords;

    // The cup's configuration row (null, logged, for an id the table lacks).
    const K4RCupVO* info() const;

    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "cupID", s.cupID);
        v.field(2, "againstList", s.againstList);
        v.field(3, "round", s.round);
        v.field(4, "myTeam", s.myTeam);
        v.field(5, "goals", s.goals);
        v.field(6, "assists", s.assists);
        v.field(7, "chances", s.chances);
        v.field(8, "groundTeams", s.groundTeams);
        v.field(9, "knokoutTeam16", s.knokoutTeam16);
        v.field(10, "knokoutTeam8", s.knokoutTeam8);
        v.field(11, "knokoutTeam4", s.knokoutTeam4);
        v.field(12, "knokoutTeam2", s.knokoutTeam2);
        v.field(13, "roundRecords", s.roundRecords);
    }
    bool operator==(const K4RCupStatus&) const = default;
};
