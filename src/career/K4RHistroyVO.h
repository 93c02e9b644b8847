/*
 * Describes one season as a plain value with a single list of its stored fields. The history store
 * reads and writes vectors of it, and the totals pick its counters by member pointer, so those
 * must stay plain int members.
 */
#pragma once
#include <string>
#include <vector>

#include "career/K4RCupHistoryVO.h"

// One finished season, kept in the slot's history beside the career record.
struct K4RHistroyVO {
    static constexpr const char* xmlName = "K4RHistroyVO";

    int team = 0;
    std::string playerName;
    // Same count as in the career record, where the first season is 0.
    int season = 0;
    int teamOrder = 0;  // final league place, 1 = title
    int diffculty = 1;
    int goals = 0;
    int assists = 0;
    int matches = 0;
    int chances = 0;
    int points = 0;
    std::string leagueIndex;
    bool isFinishContract = false;
    std::vector<K4RCupHistoryVO> cupRecords;  // club cup first, then national cup

    // Each member needs its own number and name here, or the visitor passes it by.
    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "team", s.team);
        v.field(2, "playerName", s.playerName);
        v.field(3, "season", s.season);
        v.field(4, "teamOrder", s.teamOrder);
        v.field(5, "diffculty", s.diffculty);
        v.field(6, "goals", s.goals);
        v.field(7, "assists", s.assists);
        v.field(8, "matches", s.matches);
        v.field(9, "chances", s.chances);
        v.field(10, "points", s.points);
        v.field(11, "leagueIndex", s.leagueIndex);
        v.field(12, "isFinishContract", s.isFinishContract);
        v.field(13, "cupRecords", s.cupRecords);
    }
    // Includes the cup list, whose order counts.
    bool operator==(const K4RHistroyVO&) const = default;
};
