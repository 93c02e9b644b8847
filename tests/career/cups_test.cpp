// The cups over the real tables: cup 6 is a 32-team single-leg cup with a third-place match, 5 a
// 32-team home-and-away cup, 7 a 16-team cup with a third-place match, 2 a 16-team national cup without
// one, 1 the world tournament (every four years from 2022).
#include <gtest/gtest.h>

#include <set>

#include "SeasonFixture.h"
#include "career/K4RCupAgainst.h"
#include "career/K4RUtil.h"

namespace {

// Results are seen from the player's side, whether the fixture names the player's team first or
// second.
constexpr int W = K4RMatchResult::WIN;
constexpr int D = K4RMatchResult::DRAW;
constexpr int L = K4RMatchResult::LOSE;

// Runs a cup through the simulators without the league around it. A cup's isNationalMatch flag
// picks both its simulator and its place in the career, so simOf and stateOf always speak of the
// same cup kind. The career holds one club cup and one national cup at a time, and drawing another
// of the same kind overwrites it.
class Cups : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        startCareer(5);  // a top-league club of Aldoria, whose national side is 10000
    }
    static bool national(int cupID) { return K4RCupConfProxy::instance().getCupVO(cupID)->isNationalMatch; }
    K4RCupSimLeague& simOf(int cupID) {
        // The cast gives both branches one reference type, so the conditional yields the simulator
        // itself and no copy.
        return national(cupID) ? static_cast<K4RCupSimLeague&>(sim().nationalCupSim) : sim().leagueCupSim;
    }
    K4RCupStatus& stateOf(int cupID) {
        // Dereferences an optional, so a cup of this kind must have been drawn first.
        return *(national(cupID) ? career().nationalCupStatus : career().leagueCupStatus);
    }
    // The cup drawn into the career.
    K4RCupStatus& draw(int cupID) {
        // The cup is built on the side: cupID and myTeam go in first, since the draw is made for
        // them, and the filled cup is then copied into the career. Callers get the career's copy,
        // which later matches change.
        K4RCupStatus cup;
        cup.cupID = cupID;
        cup.myTeam = national(cupID) ? career().myNationalTeam : career().myClub;
        EXPECT_TRUE(simOf(cupID).initAgainstTeams(cup));
        (national(cupID) ? career().nationalCupStatus : career().leagueCupStatus) = cup;
        return stateOf(cupID);
    }
    // The player's matches of the cup, in order, with these results.
    K4RCupStatus& play(int cupID, const std::vector<int>& results) {
        K4RCupStatus& cup = draw(cupID);
        for (int result : results) {
            const std::optional<K4RAgainstVO> f = K4RCupAgainst::getAgainstVO(cup.myTeam, cup.round, cup);
            EXPECT_TRUE(f) << "no fixture in round " << cup.round;
            // An ASSERT cannot be used in a function that returns a value, so the loop is left by
            // hand before the empty fixture is dereferenced.
            if (!f) break;
            // The last three numbers are the player's goals, assists and chances. Booking the
            // match moves cup.round on, and the next pass looks up its fixture by that round.
            simOf(cupID).handeEndOfRound(K4RMatchResult{f->team1, f->team2, result, 1, 0, 3});
        }
        return stateOf(cupID);
    }
};

std::vector<int> times(int n, int result) {
    // Parentheses choose the count constructor, so times(3, W) is {W, W, W}; braces would ask for
    // a list of the two numbers.
    return std::vector<int>(static_cast<std::size_t>(n), result);
}
// The left side is taken by value and extended, so times(5, W) + times(1, L) gives six results. A
// bare braced list cannot be an operand, which is why the cases below spell out
// std::vector<int>{L, W}.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Cups, TheCupEndsAndPlacesThePlayerByItsFormat) {
    struct Case {
        const char* what;
        int cupID;
        std::vector<int> results;
        bool finished;
        int order;
    };
    // In cup 6 rounds 1 to 3 are the group, 4 the last 16, 5 the quarter-final, 6 the semi-final
    // and 7 the final or the third-place match. The 16-team cups go from the group straight to the
    // quarter-final in round 4. Cup 5 has six group rounds, two legs in each of rounds 7-8, 9-10
    // and 11-12, and a single final in round 13. A tie hangs on its second leg: L, W goes through,
    // while W, D is out.
    const Case cases[] = {
        {"out of the group", 6, times(3, L), true, 32},
        {"through the group", 6, times(3, W), false, 32},
        {"after the last 16", 6, times(4, W), false, 16},
        {"won every match", 6, times(7, W), true, 1},
        {"semi-final lost, third place to play", 6, times(5, W) + times(1, L), false, 4},
        {"third place won", 6, times(5, W) + std::vector<int>{L, W}, true, 3},
        {"third place lost", 6, times(5, W) + std::vector<int>{L, L}, true, 4},
        {"final lost", 6, times(6, W) + times(1, L), true, 2},
        {"semi-final lost without a third place", 2, times(4, W) + times(1, L), true, 4},
        {"16-team cup, quarter-final lost", 7, times(3, W) + times(1, L), true, 8},
        {"first leg lost", 5, times(6, W) + times(1, L), false, 16},
        {"first leg lost, second won", 5, times(6, W) + std::vector<int>{L, W}, false, 16},
        {"second leg not won", 5, times(6, W) + std::vector<int>{W, D}, true, 16},
        {"two-legged semi-final lost", 5, times(10, W) + std::vector<int>{W, L}, true, 4},
        {"home and away, won every match", 5, times(13, W), true, 1},
    };
    for (const Case& c : cases) {
        const K4RCupStatus& cup = play(c.cupID, c.results);
        EXPECT_EQ(K4RUtil::isCupFinished(&cup), c.finished) << c.what;
        EXPECT_EQ(K4RUtil::getCupOrder(&cup), c.order) << c.what;
        // The round stands one past the matches played, even after a defeat that ended the cup:
        // seven results leave it at 8.
        EXPECT_EQ(cup.round, static_cast<int>(c.results.size()) + 1) << c.what;
        // A finished cup has nothing left on the calendar.
        if (c.finished) {
            // Cup matches are offered at certain league rounds only, so a single probe could miss
            // one that was left over; the whole range is asked.
            for (int leagueRound = 1; leagueRound <= 40; ++leagueRound)
                EXPECT_FALSE(simOf(c.cupID).getNextEnableMatch(&cup, leagueRound)) << c.what;
        }
    }
    // A null status stands for having no cup: it counts as finished, with place 0.
    EXPECT_TRUE(K4RUtil::isCupFinished(nullptr));
    EXPECT_EQ(K4RUtil::getCupOrder(nullptr), 0);
    // An error logged during any of the cases fails the test, even where the results came out
    // right.
    for (const std::string& line : errors_)
        ADD_FAILURE() << line;
}

TEST_F(Cups, TheDrawPutsThePlayerInAGroupOfFourAndDrawsADistinctLadder) {
    for (int cupID : {1, 2, 5, 6, 7}) {
        const K4RCupStatus& cup = draw(cupID);
        std::set<int> teams;
        for (const K4RTeamStatusVO& row : cup.groundTeams)
            teams.insert(row.teamID);
        // Four entries in the set mean that no team was drawn twice into the group.
        EXPECT_EQ(teams.size(), 4u) << cupID;
        EXPECT_TRUE(teams.count(cup.myTeam)) << cupID;
        // The ladder is filled on all four levels, also in cups 2 and 7, whose knockouts begin
        // with the quarter-final.
        for (const auto* ko : {&cup.knokoutTeam16, &cup.knokoutTeam8, &cup.knokoutTeam4, &cup.knokoutTeam2}) {
            ASSERT_TRUE(ko->has_value()) << cupID;
            // The set already holds the group and the earlier levels, so insert reports false for
            // a team drawn a second time anywhere in the cup.
            EXPECT_TRUE(teams.insert((*ko)->teamID).second) << cupID;
            const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID((*ko)->teamID);
            EXPECT_EQ(team->isNationalTeam(), national(cupID)) << cupID;
        }
    }
    EXPECT_TRUE(logged(warnings_, "init cup 6  "));
}

TEST_F(Cups, FixturesFollowTheGroupTableAndTheLadder) {
    const K4RCupStatus& cup = draw(6);
    // Gives the team in a row of the group table. No match has been booked yet, so the rows are
    // still in the order of the draw.
    const auto g = [&cup](int i) { return cup.groundTeams[static_cast<std::size_t>(i)].teamID; };
    // Each entry is home, away, home, away as rows of the table: in round 1 row 0 hosts row 3 and
    // row 1 hosts row 2. Rounds 4 to 6 repeat the pairings of 1 to 3 with the sides swapped, so
    // 0-3 becomes 3-0. The lookup gives them for cup 6 too, although that cup plays just three
    // group rounds.
    const int pairs[6][4] = {{0, 3, 1, 2}, {1, 0, 3, 2}, {2, 0, 3, 1},
                             {3, 0, 2, 1}, {0, 1, 2, 3}, {0, 2, 1, 3}};
    for (int round = 1; round <= 6; ++round) {
        const std::vector<K4RAgainstVO> f = K4RCupAgainst::getAgainstVOInGroupStage(round, cup);
        ASSERT_EQ(f.size(), 2u);
        const int* p = pairs[round - 1];
        EXPECT_EQ(std::vector<int>({f[0].team1, f[0].team2, f[1].team1, f[1].team2}),
                  std::vector<int>({g(p[0]), g(p[1]), g(p[2]), g(p[3])}))
            << round;
        EXPECT_EQ(f[0].cupRound, round);
        EXPECT_EQ(f[0].cupID, 6);
    }
    const std::optional<K4RAgainstVO> last16 = K4RCupAgainst::getAgainstVO(cup.myTeam, 4, cup);
    ASSERT_TRUE(last16);
    EXPECT_EQ(last16->team2, cup.knokoutTeam16->teamID);
    // Round 7 is the last of this cup, so round 8 has no fixtures.
    EXPECT_TRUE(K4RCupAgainst::getAgainstList(8, cup).empty());
    // Cup 6 plays at league rounds 4, 8, 12 ...: nothing between, nothing twice.
    EXPECT_FALSE(sim().leagueCupSim.getNextEnableMatch(&cup, 5));
    EXPECT_EQ(sim().leagueCupSim.getNextEnableMatch(&cup, 4)->cupRound, 1);
    // This draws cup 6 anew into the same place in the career, so cup and played now refer to the
    // same record.
    const K4RCupStatus& played = play(6, {W});
    EXPECT_FALSE(sim().leagueCupSim.getNextEnableMatch(&played, 4));
    EXPECT_EQ(sim().leagueCupSim.getNextEnableMatch(&played, 8)->cupRound, 2);
    // A 16-team cup starts its knockouts with the quarter-final; both legs of a tie have the player home.
    EXPECT_EQ(K4RCupAgainst::getAgainstVO(draw(7).myTeam, 4, stateOf(7))->team2,
              stateOf(7).knokoutTeam8->teamID);
    const K4RCupStatus& twoLegs = draw(5);
    // With six home-and-away group rounds before them, 7 and 8 are the two legs of the last 16.
    for (int round : {7, 8}) {
        const std::optional<K4RAgainstVO> leg = K4RCupAgainst::getAgainstVO(twoLegs.myTeam, round, twoLegs);
        ASSERT_TRUE(leg);
        EXPECT_EQ(leg->team1, twoLegs.myTeam);
        EXPECT_EQ(leg->team2, twoLegs.knokoutTeam16->teamID);
    }
}

TEST_F(Cups, AMatchBooksThePlayersGroupAndSettlesTheOtherFixtureThenSaves) {
    K4RCupStatus& cup = draw(6);
    const K4RAgainstVO f = *K4RCupAgainst::getAgainstVO(cup.myTeam, 1, cup);
    // The draw decides which side the player's team is on, so the opponent is whichever side is
    // left.
    const int opponent = f.team1 == cup.myTeam ? f.team2 : f.team1;
    sim().leagueCupSim.handeEndOfRound(K4RMatchResult{f.team1, f.team2, W, 2, 1, 4});
    const K4RCupStatus& after = *career().leagueCupStatus;
    EXPECT_EQ(after.round, 2);
    EXPECT_EQ(after.goals, 2);
    EXPECT_EQ(after.assists, 1);
    EXPECT_EQ(after.chances, 4);
    ASSERT_EQ(after.roundRecords.size(), 1u);
    EXPECT_EQ(after.roundRecords[0].round, 1);
    int played = 0;
    for (const K4RTeamStatusVO& row : after.groundTeams) {
        // A round has two fixtures for the four teams. The test reports only the player's; the
        // other must be settled by the simulator, or two rows would still stand at 0.
        EXPECT_EQ(row.win + row.draw + row.lose, 1) << row.teamID;
        played += row.win + row.draw + row.lose;
        if (row.teamID == cup.myTeam) {
            // The player's own goals and assists also go to the row of the player's team: one win,
            // 2 goals, 1 assist.
            EXPECT_EQ(std::make_tuple(row.win, row.goals, row.asssits), std::make_tuple(1, 2, 1));
        }
        if (row.teamID == opponent) {
            EXPECT_EQ(row.lose, 1);
        }
    }
    EXPECT_EQ(played, 4);
    // The test never saves, so an equal cup in the stored career shows that ending the round did.
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1")->leagueCupStatus, after);
}

TEST_F(Cups, TheWorldTournamentComesEveryFourYearsForAGoodEnoughPlayer) {
    struct Case {
        int season;
        int club;
        std::string league;  // where the club plays
        int cupID;           // 0: none
    };
    // The world tournament, cup 1, falls in seasons 2 and 6, four apart; season 4 brings cup 2 and
    // season 0 nothing. From the fourth case on the season qualifies, and only the club and its
    // league decide.
    const Case cases[] = {
        {0, 5, "10000_1", 0},  {2, 5, "10000_1", 1},  {4, 5, "10000_1", 2},
        {6, 5, "10000_1", 1},  {2, 54, "10000_3", 0},  // star 2: not in the national side
        {2, 45, "10000_1", 1},                         // star 4, two levels above its own league
        {2, 45, "10000_2", 0},                         // star 4 + 1
    };
    for (const Case& c : cases) {
        // One career is edited in place, so the cup of the case before is still in it when init
        // runs. A case that expects 0 after one that got a cup therefore also checks that init
        // clears the old one.
        K4RGlobalStatusVO& record = career();
        record.season = c.season;
        record.myClub = c.club;
        record.leagueIndex = c.league;
        sim().nationalCupSim.init();
        EXPECT_EQ(record.nationalCupStatus ? record.nationalCupStatus->cupID : 0, c.cupID)
            << c.season << " " << c.club << " " << c.league;
    }
}

TEST_F(Cups, ACupWithTooFewTeamsToDrawIsNotPlayed) {
    // Cup 1 is national: as a club cup it has no entering league, so nobody to draw.
    K4RGlobalStatusVO& record = career();
    record.nextLeagueCup = 1;
    sim().leagueCupSim.init();
    EXPECT_FALSE(record.leagueCupStatus.has_value());
    EXPECT_TRUE(logged(errors_, "cup error 1"));
    // Without a cup, the end of the season depends on the league alone, so the two answers must
    // agree.
    EXPECT_TRUE(sim().isLeagueAndCupEnd() == sim().isMyLeagueEnd());
}

// The configuration's side of the calendar: every cup, won match by match on the career's calendar,
// ends within the season without an error.
TEST_F(Cups, EveryConfiguredCupCanBePlayedToItsEndOnTheCalendar) {
    for (const K4RCupVO* cup : K4RCupConfProxy::instance().cupList()) {
        SCOPED_TRACE(cup->cupID);
        if (cup->isNationalMatch) {
            // The national side must come from the cup's zone. 10000 stays for a cup whose zone
            // matches no nation, and with several matches the last in the list is taken.
            int nation = 10000;
            for (const K4RNationVO* n : K4RNationConfProxy::instance().getNationList())
                if (cup->zone == n->zone) nation = n->id;
            startCareer(5, nation);
        } else {
            const CupTeamInfoVO& entry = cup->teams.front();
            // The career starts at the club whose abilityOrder is the lowest that the cup's first
            // entry admits, so the player belongs to the cup's field.
            for (const K4RTeamVO* t : *K4RTeamsConfigProxy::instance().getInitTeamsInLeague(entry.leagueDex))
                if (t->abilityOrder == entry.minOrder) startCareer(t->teamID);
        }
        draw(cup->cupID);
        int matches = 0;
        // The calendar mixes league and cup matches and each must go to its own simulator; a match
        // that is not booked would be offered again and the loop would not end.
        while (const std::optional<K4RAgainstVO> f = sim().getNextEnableMatch(true)) {
            const K4RMatchResult won{f->team1, f->team2, W, 1, 0, 3};
            if (f->isCup()) {
                simOf(f->cupID).handeEndOfRound(won);
                ++matches;
            } else {
                sim().handeEndOfRound(won);
            }
        }
        EXPECT_TRUE(sim().isLeagueAndCupEnd());
        // With every match won there is no early exit, so the count must reach the full number of
        // rounds. A cup round without a usable place on the calendar would leave it short.
        EXPECT_EQ(matches, cup->totalRounds());
        EXPECT_EQ(K4RUtil::getCupOrder(&stateOf(cup->cupID)), 1);
        // The season may run to the later of the last league round and the cup's last round, with
        // the career's round at most one past it.
        EXPECT_LE(career().round, std::max(sim().totalLeagueRounds(), cup->maxLeagueRound()) + 1);
    }
    for (const std::string& line : errors_)
        ADD_FAILURE() << line;
}

}  // namespace
