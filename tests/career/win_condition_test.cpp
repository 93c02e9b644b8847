/*
 * Checks how many chances a match gives and how many goals win or draw it, and how the running
 * match turns its goals into a result. A small set of teams, leagues and cups is written first;
 * the large table then asks K4RWinCondition::getData directly, while the later tests reach the
 * same rule through K4RLeagueMatch::init or LeagueMatchStart::create. Expected values read as
 * chances, goals to win, goals to draw, and equal goals mean that no draw is possible. The match
 * in progress is one shared instance: create replaces it, init gives it its win condition, and
 * remove ends it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TestAssets.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalStatusVO.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RWinCondition.h"
#include "core/KickSession.h"
#include "engine/math/Random.h"
#include "levelgen/LeagueMatchStart.h"

namespace {

// Clubs of equal ability 70 in every league, two of 95, one of 65, and the cups the cases play in.
class WinCondition : public TestAssets {
protected:
    void SetUp() override {
        TestAssets::SetUp();
        // Teams 30 to 32 play in league 1_1, teams 12, 13, 14 and 20 in 1_2, and team 40 in 1_3.
        // These leagues have difficulty 3, 2 and 1 in that order.
        write("conf/league/teams", "<Teams>" + teamRow(30, 95, "1_1") + teamRow(31, 65, "1_1") +
                                       teamRow(32, 70, "1_1") + teamRow(12, 70, "1_2") +
                                       teamRow(13, 70, "1_2") + teamRow(14, 70, "1_2") +
                                       teamRow(20, 95, "1_2") + teamRow(40, 70, "1_3") + "</Teams>");
        write("conf/league/leagues", "<Leagues>" + leagueRow("1_1", 2, 3, "1_1", "1_2", 0, 1) +
                                         leagueRow("1_2", 4, 2, "1_1", "1_3", 1, 1) +
                                         leagueRow("1_3", 1, 1, "1_2", "1_3", 1, 0) + "</Leagues>");
        // Cup 5 is played over two legs and has 13 rounds, cup 6 over single legs with 7. The
        // finals in the cases below are therefore rounds 13 and 7.
        write("conf/league/cups", "<Cups>" + cup(5, true, "3|5|7|9|11|13|15|17|19|21|23|25|27") +
                                      cup(6, false, "4|8|12|16|20|24|28") + "</Cups>");
    }

    // The list of rounds is separated by bars, and its length sets how many rounds the cup has.
    static std::string cup(int id, bool homeAway, const std::string& rounds) {
        return "<cup><id>" + std::to_string(id) +
               "</id><name>C</name><maxTeams>32</maxTeams><homeAwayRound>" + (homeAway ? "1" : "0") +
               "</homeAwayRound><nationalMatch>0</nationalMatch><startYear>2020</startYear><difficulty>3"
               "</difficulty><zone>0</zone><awardGems>1</awardGems><teams>1_1#1_2|1_2#1_30</"
               "teams><roundsArr>" +
               rounds + "</roundsArr></cup>";
    }
};

// Decides which part of the fixture gets filled: its league, its cup or its event match.
enum Kind { LEAGUE, CUP, EVENT };
// Says what the career remembers of the previous cup round: nothing, a match against the same
// opponent, or one against another team.
enum Leg { NO_STATE, SAME_TEAMS, OTHER_TEAM };

// One row of the balancing table. The cup fields matter only for CUP, and lastResult only when leg
// is not NO_STATE.
struct WinCase {
    const char* what;
    int my, enemy;
    Kind kind;
    const char* career;  // the league the career plays in
    WinConContext ctx;   // its career is filled in below
    int cupID, cupRound;
    Leg leg;
    int lastResult;
    WinConData expect;
};

WinConContext difficulty(int d) {
    WinConContext c;
    c.matchDifficulty = d;
    return c;
}
// Takes the context by value and returns the changed copy, so the shared d2 and d3 stay as they
// are for the other rows.
WinConContext with(WinConContext c, bool first20, bool first3, bool beginner, int wins, int notWon) {
    c.isFirst20Matchs = first20;
    c.isFirst3Matchs = first3;
    c.isForBeginer = beginner;
    c.winInRow = wins;
    c.loseOrDrawInRow = notWon;
    return c;
}

TEST_F(WinCondition, ChancesAndGoalsFollowTheBalancingRule) {
    const WinConContext d2 = difficulty(2), d3 = difficulty(3);
    constexpr int W = K4RMatchResult::WIN, D = K4RMatchResult::DRAW, L = K4RMatchResult::LOSE;
    // The gap in ability is scaled before it counts: by 0.7 in a league of difficulty 3 (25
    // becomes 17.5) and by 0.5 in a cup (25 becomes 12.5). Between equal clubs the sum of the ids
    // settles the chances: 12 + 14 is even and gives 5, 12 + 13 is odd and gives 4. A winning run
    // takes a chance only where there is room: {5, 2, 1} drops to 4, but {4, 3, 2}, with a single
    // spare chance, stays.
    const WinCase cases[] = {
        {"equal clubs, ids of even sum", 12, 14, LEAGUE, "1_2", d2, 0, 0, NO_STATE, 0, {5, 3, 2}},
        {"equal clubs, ids of odd sum", 12, 13, LEAGUE, "1_2", d2, 0, 0, NO_STATE, 0, {4, 3, 2}},
        {"25 stronger in a league of difficulty 2", 20, 12, LEAGUE, "1_2", d2, 0, 0, NO_STATE, 0, {5, 2, 1}},
        {"25 stronger at difficulty 3 counts 17.5", 30, 32, LEAGUE, "1_1", d3, 0, 0, NO_STATE, 0, {4, 2, 1}},
        {"30 stronger at difficulty 3 counts 21", 30, 31, LEAGUE, "1_1", d3, 0, 0, NO_STATE, 0, {4, 2, 1}},
        {"30 stronger in a cup counts 15", 30, 31, CUP, "1_1", d3, 6, 1, NO_STATE, 0, {3, 2, 1}},
        {"25 stronger in a cup counts 12.5", 20, 12, CUP, "1_2", d3, 6, 1, NO_STATE, 0, {4, 2, 1}},
        {"promoted from difficulty 1 into 2 gains 20",
         40,
         12,
         LEAGUE,
         "1_2",
         d2,
         0,
         0,
         NO_STATE,
         0,
         {5, 2, 1}},
        {"an easier league than its own loses 10",
         12,
         40,
         LEAGUE,
         "1_3",
         difficulty(1),
         0,
         0,
         NO_STATE,
         0,
         {5, 4, 3}},
        {"25 weaker", 12, 20, LEAGUE, "1_2", d2, 0, 0, NO_STATE, 0, {4, 4, 3}},
        {"first 20 rounds: never weaker",
         12,
         20,
         LEAGUE,
         "1_2",
         with(d2, true, false, false, 0, 0),
         0,
         0,
         NO_STATE,
         0,
         {5, 3, 2}},
        {"events: never weaker, never drawn", 12, 20, EVENT, "1_2", d2, 0, 0, NO_STATE, 0, {5, 3, 3}},
        {"beginner, rounds 1 to 3",
         12,
         14,
         LEAGUE,
         "1_2",
         with(d2, true, true, true, 0, 0),
         0,
         0,
         NO_STATE,
         0,
         {4, 2, 1}},
        {"beginner, rounds 4 and 5",
         12,
         14,
         LEAGUE,
         "1_2",
         with(d2, true, false, true, 0, 0),
         0,
         0,
         NO_STATE,
         0,
         {5, 3, 2}},
        {"three not won add a chance",
         12,
         13,
         LEAGUE,
         "1_2",
         with(d2, false, false, false, 0, 3),
         0,
         0,
         NO_STATE,
         0,
         {5, 3, 2}},
        {"a winning run takes one back",
         20,
         12,
         LEAGUE,
         "1_2",
         with(d2, false, false, false, 3, 0),
         0,
         0,
         NO_STATE,
         0,
         {4, 2, 1}},
        {"at difficulty 3 a run of two is enough",
         30,
         32,
         LEAGUE,
         "1_1",
         with(d3, false, false, false, 2, 0),
         0,
         0,
         NO_STATE,
         0,
         {3, 2, 1}},
        {"a winning run leaves a tight match alone",
         12,
         13,
         LEAGUE,
         "1_2",
         with(d2, false, false, false, 3, 0),
         0,
         0,
         NO_STATE,
         0,
         {4, 3, 2}},
        {"second leg after a lost first leg", 12, 13, CUP, "1_2", d3, 5, 8, SAME_TEAMS, L, {4, 4, 4}},
        {"second leg after a won first leg", 12, 13, CUP, "1_2", d3, 5, 8, SAME_TEAMS, W, {4, 2, 2}},
        {"second leg after a drawn first leg", 12, 13, CUP, "1_2", d3, 5, 8, SAME_TEAMS, D, {4, 3, 3}},
        {"a first leg keeps its values", 12, 13, CUP, "1_2", d3, 5, 7, OTHER_TEAM, W, {4, 3, 2}},
        {"final of a two-legged cup", 12, 13, CUP, "1_2", d3, 5, 13, SAME_TEAMS, W, {4, 4, 4}},
        {"final of a single-leg cup", 12, 13, CUP, "1_2", d3, 6, 7, OTHER_TEAM, W, {4, 4, 4}},
        {"single-leg knockout cannot be drawn", 12, 13, CUP, "1_2", d3, 6, 5, OTHER_TEAM, W, {4, 3, 3}},
        {"group round keeps its values", 12, 13, CUP, "1_2", d3, 6, 2, OTHER_TEAM, W, {4, 3, 2}},
        {"an unknown team is rated 0", 999, 12, LEAGUE, "1_2", d2, 0, 0, NO_STATE, 0, {3, 3, 2}},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh career and fixture for each row, so no cup state leaks from one case into the
        // next.
        K4RGlobalStatusVO career;
        career.leagueIndex = c.career;
        career.myClub = c.my;
        K4RAgainstVO fixture;
        fixture.team1 = c.my;
        fixture.team2 = c.enemy;
        if (c.kind == LEAGUE) fixture.leagueIndex = c.career;
        if (c.kind == EVENT) fixture.eventMatchVO = K4REventMatchVO{c.my, c.enemy};
        if (c.kind == CUP) {
            fixture.cupID = c.cupID;
            fixture.cupRound = c.cupRound;
            if (c.leg != NO_STATE) {
                K4RCupStatus state;
                state.cupID = c.cupID;
                state.round = c.cupRound;
                state.myTeam = c.my;
                // The rows with OTHER_TEAM all face 13, so 14 is sure to be a different opponent.
                const int other = c.leg == SAME_TEAMS ? c.enemy : 14;
                // Records the round just before this one, with the own team in second place. Round
                // 8 of cup 5 against the same opponent thus becomes a second leg, and there a won
                // first leg lowers the goals to {4, 2, 2}. Round 13 has such a record too, but
                // being the final comes first and gives {4, 4, 4}.
                state.roundRecords.push_back(K4RRoundsVO{0, 0, c.lastResult, other, c.my, c.cupRound - 1});
                career.leagueCupStatus = state;
            }
        }
        // The row is const, so its context is copied before the career is put in. The pointer
        // refers to this pass's local career and is good only until the pass ends.
        WinConContext ctx = c.ctx;
        ctx.career = &career;
        EXPECT_EQ(K4RWinCondition::getData(c.my, c.enemy, fixture, ctx), c.expect);
    }
    // The unknown team is rated 0 and play goes on, but the gap in the tables must show up in the
    // log.
    EXPECT_TRUE(logged("win condition: no team 999"));
}

// Kits and ground get values that differ from each other, so a mix-up in init would show. The
// context keeps a pointer to the career, which must outlive the call to init.
MatchSetup setupAt(const K4RGlobalStatusVO& career, int winInRow) {
    MatchSetup setup;
    setup.myKit = 7;
    setup.enemeyKit = 9;
    setup.ground = 3;
    setup.winContext = with(difficulty(2), false, false, false, winInRow, 0);
    setup.winContext.career = &career;
    return setup;
}

K4RAgainstVO leagueFixture(int home, int away) {
    K4RAgainstVO fixture;
    fixture.team1 = home;
    fixture.team2 = away;
    fixture.leagueIndex = "1_2";
    return fixture;
}

TEST_F(WinCondition, AnAddChanceItemComesAfterTheFormRule) {
    K4RGlobalStatusVO career;
    career.leagueIndex = "1_2";
    career.myClub = 13;
    ItemVO extra;
    extra.addChance = true;
    ItemVO other;
    // Away at 12: 4 chances, 3 to win; the winning run would cut a fifth chance again.
    K4RLeagueMatch& match = K4RLeagueMatch::create(leagueFixture(12, 13), {extra, extra, other}, 40);
    match.init(setupAt(career, 3));
    // The own club is the away side here, taken from the career. Two items that add a chance still
    // add just one: 4 + 1 = 5. The run of three wins leaves {4, 3, 2} alone, so the extra chance
    // survives because it is added last.
    EXPECT_EQ(match.winData, (WinConData{5, 3, 2}));
    EXPECT_EQ(match.totalRounds, 40);
    EXPECT_EQ(match.myKit, 7);
    EXPECT_EQ(match.enemeyKit, 9);
    EXPECT_EQ(match.ground, 3);
}

TEST_F(WinCondition, TheCurrentCareersMatchDrawsItsPitchFromOneToFour) {
    K4RGlobalStatusVO career;
    career.leagueIndex = "1_2";
    career.myClub = 12;
    career.playedTotalLeagueMatchs = 57;
    K4RGlobalCookie::setCurrentLeagueData(career);
    std::set<int> grounds;
    // Fixed seeds make the draws repeatable, and 64 of them are plenty for each of the four
    // pitches to come up. The win condition is checked on every pass, as it must not depend on the
    // draw.
    for (std::uint64_t seed = 0; seed < 64; ++seed) {
        engine::Random::InitState(seed);
        K4RLeagueMatch& match = LeagueMatchStart::create(leagueFixture(12, 13), {});
        EXPECT_EQ(match.totalRounds, 57);
        EXPECT_EQ(match.winData, (WinConData{4, 3, 2}));
        grounds.insert(match.ground);
    }
    EXPECT_EQ(grounds, (std::set<int>{1, 2, 3, 4}));
    K4RGlobalCookie::reset();
    // Without a current career there are no rounds to take over, so the total is 0.
    EXPECT_EQ(LeagueMatchStart::create(leagueFixture(12, 13), {}).totalRounds, 0);
}

TEST_F(WinCondition, ALeagueMatchOfABeginnerGetsTheBeginnersBand) {
    K4RGlobalStatusVO career;
    career.leagueIndex = "1_2";
    career.myClub = 12;
    career.season = 0;
    career.round = 1;
    K4RGlobalCookie::setCurrentLeagueData(career);
    // The mode is global and must be set before create, which works out the context of the match.
    // It goes to TUTO right afterwards, so that LEAGUE does not carry over into other tests.
    KickSession::mode = KickGameMode::LEAGUE;
    K4RLeagueMatch& match = LeagueMatchStart::create(leagueFixture(12, 20), {});  // a far stronger opponent
    KickSession::mode = KickGameMode::TUTO;
    // Against a club 25 stronger the plain rule would give {4, 4, 3}. Season 0 and round 1 make
    // this a beginner's match, which gets the easy {4, 2, 1} instead.
    EXPECT_EQ(match.winData, (WinConData{4, 2, 1}));
}

TEST_F(WinCondition, AChallengeTakesItsOwnWinCondition) {
    K4RFreeKickMatchVO level;
    level.totalChances = 5;
    level.winGoals = 3;
    level.myTeam = 1234;  // no such team: the teams are not consulted
    K4RLeagueMatch& match = K4RLeagueMatch::create(K4RAgainstVO(level), {}, 0);
    // The setup is left empty, without even a career. Had the rule looked up team 1234, an error
    // would have been logged, so the empty error log at the end shows that the challenge's own
    // numbers were used.
    match.init(MatchSetup{});
    EXPECT_EQ(match.winData, (WinConData{5, 3, 3}));
    EXPECT_TRUE(match.winData.noDraw());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(WinCondition, TheResultCountsGoalsAgainstTheWinCondition) {
    K4RGlobalStatusVO career;
    career.leagueIndex = "1_2";
    career.myClub = 12;
    K4RLeagueMatch& match = K4RLeagueMatch::create(leagueFixture(12, 13), {}, 0);
    match.init(setupAt(career, 0));
    ASSERT_EQ(match.winData, (WinConData{4, 3, 2}));
    int changes = 0;
    match.onStatusChange = [&changes] { ++changes; };
    // With {4, 3, 2}, three goals win, two draw and one loses. The same match serves all three
    // cases, as the result is worked out anew on each call.
    const struct {
        int goals, assists, result;
    } cases[] = {{3, 0, K4RMatchResult::WIN}, {2, 1, K4RMatchResult::DRAW}, {1, 0, K4RMatchResult::LOSE}};
    for (const auto& c : cases) {
        match.setGoals(c.goals);
        match.setAssist(c.assists);
        match.setUsedChances(4);
        const K4RMatchResult result = match.resultData();
        EXPECT_EQ(result.result, c.result) << c.goals;
        EXPECT_EQ(result.team1, 12);
        EXPECT_EQ(result.team2, 13);
        EXPECT_EQ(result.chances, 4);
        EXPECT_EQ(result.playerAssists, c.assists);
    }
    // Three setters in three passes make nine calls. Setting a value it already has counts as
    // well: the chances are set to 4 each time.
    EXPECT_EQ(changes, 9);
    match.setGoals(2);
    match.setAssist(3);
    // The player's own goals are the goals less the assists, here 2 - 3 = -1. myPlayerGoals stops
    // at 0, while the result carries the plain difference.
    EXPECT_EQ(match.myPlayerGoals(), 0);
    EXPECT_EQ(match.resultData().playerGoals, -1);
    // Once a forced result is set, it is returned whole in place of the computed one.
    match.forceResultData = K4RMatchResult{1, 2, K4RMatchResult::WIN, 100, 101, 3};
    EXPECT_EQ(match.resultData(), *match.forceResultData);
}

TEST_F(WinCondition, TheLastChanceAndTheEndNeedAMatchInProgress) {
    EXPECT_FALSE(K4RLeagueMatch::isFinalChance());
    EXPECT_FALSE(K4RLeagueMatch::isMatchEnd());
    K4RGlobalStatusVO career;
    career.leagueIndex = "1_2";
    career.myClub = 12;
    K4RLeagueMatch::create(leagueFixture(12, 13), {}, 0).init(setupAt(career, 0));
    K4RLeagueMatch& match = *K4RLeagueMatch::instance();
    // The match has 4 chances: with 2 used, two are left; with 3 used the next is the last; the
    // match is over only when all 4 are used.
    match.setUsedChances(2);
    EXPECT_FALSE(K4RLeagueMatch::isFinalChance());
    match.setUsedChances(3);
    EXPECT_TRUE(K4RLeagueMatch::isFinalChance());
    EXPECT_FALSE(K4RLeagueMatch::isMatchEnd());
    match.setUsedChances(4);
    EXPECT_TRUE(K4RLeagueMatch::isMatchEnd());
    // No kick has been recorded yet, so there is no last one to have won. With {false, true} the
    // final entry decides.
    EXPECT_FALSE(match.isLastKickWin());
    match.isWinArr = {false, true};
    EXPECT_TRUE(match.isLastKickWin());
    // A second create starts from zero used chances. The reference to the earlier match is not
    // used after this.
    K4RLeagueMatch::create(leagueFixture(12, 14), {}, 0);
    EXPECT_EQ(K4RLeagueMatch::instance()->usedChances(), 0);
    K4RLeagueMatch::remove();
    EXPECT_FALSE(K4RLeagueMatch::isMatchEnd());
}

}  // namespace
