#pragma once
#include <array>

struct K4RTeamStatusVO;
struct LeagueVO;

// The rules of the league and cup tables, over plain records.
struct TableRules {
    // The separator under a row: under the second row of a cup group (the last place that goes through);
    // in a league under the last promotion place and the last place above relegation, where the league
    // has an upper or a lower league.
    static bool lineUnder(const K4RTeamStatusVO& line, int renderOrder, const LeagueVO& league);
    // The child position of the contract marker among the rows: the contract's target place, or for
    // "keep the league" (-1) the last place above relegation; always within 0 .. rowCount.
    static int contractMarkerIndex(int teamOrder, const LeagueVO& league, int rowCount);
};

// The team strength widget's five slots for a value in half stars.
enum class StarSlot { EMPTY, HALF, FULL };
std::array<StarSlot, 5> starSlots(int halfStars);
// The strength shown for a team: its configured stars, one half star more per league the player's club
// now plays above its configured league, at most 10.
int teamStarsOf(int teamID);
