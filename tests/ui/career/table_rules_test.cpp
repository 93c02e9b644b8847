// The tables' separators, the contract marker and the strength stars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/K4RTeamStatusVO.h"
#include "career/config/LeagueVO.h"
#include "ui/career/TableRules.h"

namespace {

// A league of 10 with 2 promotion and 3 relegation places, an upper and a lower league.
LeagueVO middle() {
    // The neighbours' indices differ from its own, which is what makes both separators appear. The
    // tests turn it into a top or bottom league by pointing one neighbour back at itself.
    LeagueVO l;
    l.index = "1_2";
    l.upLeagueIndex = "1_1";
    l.downLeagueIndex = "1_3";
    l.teamNum = 10;
    l.upTeamNum = 2;
    l.downTeamNum = 3;
    return l;
}

// Asks the rule about each row and collects the zero-based rows that carry a line, so a missing
// line and an extra one both fail the comparison.
std::vector<int> linesUnder(const K4RTeamStatusVO& line, const LeagueVO& league) {
    std::vector<int> rows;
    for (int r = 0; r < league.teamNum; ++r)
        if (TableRules::lineUnder(line, r, league)) rows.push_back(r);
    return rows;
}

}  // namespace

TEST(TableRules, SeparatorsByLeagueAndCup) {
    K4RTeamStatusVO leagueRow;
    LeagueVO top = middle();
    top.upLeagueIndex = top.index;
    LeagueVO bottom = middle();
    bottom.downLeagueIndex = bottom.index;
    // Two promotion places put a line under row 1, the second team. Three relegation places put
    // one under row 10 - 3 - 1 = 6, the last team that stays up.
    EXPECT_EQ(linesUnder(leagueRow, middle()), (std::vector<int>{1, 6}));
    EXPECT_EQ(linesUnder(leagueRow, top), (std::vector<int>{6})) << "no promotion line at the top";
    EXPECT_EQ(linesUnder(leagueRow, bottom), (std::vector<int>{1})) << "no relegation line at the bottom";
    K4RTeamStatusVO cupRow;
    // A cup ID on the row is enough to drop the relegation line, even with the same league passed
    // in.
    cupRow.cupID = 3;
    EXPECT_EQ(linesUnder(cupRow, middle()), (std::vector<int>{1}));
}

TEST(TableRules, ContractMarkerStaysWithinTheRows) {
    struct Case {
        int teamOrder;
        int rows;
        int at;
    };
    // A target of -1 puts the marker above the relegation places, at 10 - 3 = 7, and with only 4
    // rows that is cut to 4. Other negative targets end at 0.
    const Case cases[] = {{1, 10, 1}, {6, 10, 6}, {-1, 10, 7}, {14, 10, 10},
                          {-1, 4, 4}, {3, 0, 0},  {-5, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TableRules::contractMarkerIndex(c.teamOrder, middle(), c.rows), c.at)
            << c.teamOrder << " " << c.rows;
}

// The strength is counted in half stars from 0 to 10. For 7, three pairs fill three slots, the odd
// one makes the fourth a half, and the fifth stays empty.
TEST(TeamStars, HalfStarsFillTheFiveSlots) {
    using S = StarSlot;
    EXPECT_EQ(starSlots(0), (std::array<S, 5>{S::EMPTY, S::EMPTY, S::EMPTY, S::EMPTY, S::EMPTY}));
    EXPECT_EQ(starSlots(7), (std::array<S, 5>{S::FULL, S::FULL, S::FULL, S::HALF, S::EMPTY}));
    EXPECT_EQ(starSlots(9), (std::array<S, 5>{S::FULL, S::FULL, S::FULL, S::FULL, S::HALF}));
    EXPECT_EQ(starSlots(10), (std::array<S, 5>{S::FULL, S::FULL, S::FULL, S::FULL, S::FULL}));
    EXPECT_EQ(starSlots(1), (std::array<S, 5>{S::HALF, S::EMPTY, S::EMPTY, S::EMPTY, S::EMPTY}));
}
