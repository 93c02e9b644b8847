// The season's calendars, the cup texts and the next national tournament, over the real tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "SeasonFixture.h"
#include "career/K4RCupAgainst.h"
#include "career/K4RLeagueAgainst.h"
#include "career/K4RUtil.h"

namespace {

// Runs calendar queries against a career started by the season fixture. cupAfter brings a club cup
// to a chosen point by playing real rounds, and shownRounds reduces a calendar to the rounds a
// player would see.
class Calendar : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        // Texts are their keys, so the tests read which key was chosen.
        CareerTexts::setSource([](std::string_view key) { return std::string(key); });
    }
    // A drawn club cup of the career that has played these results.
    K4RCupStatus& cupAfter(int cupID, const std::vector<int>& results) {
        // Each call draws the cup afresh and overwrites the one in the career, so a reference from
        // an earlier call then shows the new cup. The fixture lookup is dereferenced unchecked: a
        // result may only be listed while the club still has a match, which is why a knockout loss
        // comes last.
        K4RGlobalStatusVO& record = career();
        K4RCupStatus cup;
        cup.cupID = cupID;
        cup.myTeam = record.myClub;
        // EXPECT and not ASSERT, because a fatal assertion returns void and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(sim().leagueCupSim.initAgainstTeams(cup));
        record.leagueCupStatus = cup;
        for (int result : results) {
            // Read from the career again for each result: the round has moved on, and the
            // simulation is handed only the result, not the local cup.
            K4RCupStatus& c = *record.leagueCupStatus;
            const K4RAgainstVO f = *K4RCupAgainst::getAgainstVO(c.myTeam, c.round, c);
            sim().leagueCupSim.handeEndOfRound(K4RMatchResult{f.team1, f.team2, result, 0, 0, 3});
        }
        return *record.leagueCupStatus;
    }
    static std::vector<int> shownRounds(const std::vector<K4RScheduleVO>& lines) {
        std::vector<int> rounds;
        for (const K4RScheduleVO& l : lines)
            if (l.canShow) rounds.push_back(l.round);
        return rounds;
    }
};

constexpr int W = K4RMatchResult::WIN;
constexpr int L = K4RMatchResult::LOSE;

TEST_F(Calendar, TheLeagueCalendarSkipsByesAndKeepsPlayedResults) {
    K4RGlobalStatusVO& record = startCareer(733);  // a 13-club league: a bye every round
    std::vector<K4RScheduleVO> lines = K4RUtil::getMyLeagueSchedule();
    // With 13 clubs one sits out each round, so the expected rounds are those for which the
    // fixture table has a match for the club.
    std::vector<int> expected;
    for (int round = 1; round <= 26; ++round)
        if (K4RLeagueAgainst::getAgainstVO(record.myClub, round, record.leagueIndex))
            expected.push_back(round);
    std::vector<int> rounds;
    for (const K4RScheduleVO& l : lines) {
        rounds.push_back(l.round);
        EXPECT_TRUE(l.isLeague());
        EXPECT_FALSE(l.isDone);
        EXPECT_TRUE(l.team1 == record.myClub || l.team2 == record.myClub);
    }
    EXPECT_EQ(rounds, expected);
    EXPECT_LT(rounds.size(), 26u);

    const std::optional<K4RAgainstVO> first = sim().getNextEnableMatch(true);
    ASSERT_TRUE(first);
    // Copied before the result is handed in, since ending the round changes the career's round.
    const int playedRound = record.round;
    sim().handeEndOfRound(K4RMatchResult{first->team1, first->team2, W, 1, 0, 3});
    // The standings list may change order during a season. Reversing it shows that the calendar
    // finds a played result by club and not by position.
    std::reverse(record.leagueTeamsStatus.begin(), record.leagueTeamsStatus.end());
    lines = K4RUtil::getMyLeagueSchedule();
    const auto played = std::find_if(lines.begin(), lines.end(),
                                     [&](const K4RScheduleVO& l) { return l.round == playedRound; });
    ASSERT_NE(played, lines.end());
    EXPECT_TRUE(played->isDone);
    EXPECT_EQ(played->result, W);
    EXPECT_EQ(std::make_pair(played->team1, played->team2), std::make_pair(first->team1, first->team2));
}

TEST_F(Calendar, KnockoutOpponentsShowOnlyOnceTheyAreKnown) {
    startCareer(5);
    // Single leg: before the last 16 the quarter-final stays hidden, after it shows.
    EXPECT_EQ(shownRounds(K4RUtil::geCupSchedule(&cupAfter(6, {W, W, W}))), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(shownRounds(K4RUtil::geCupSchedule(&cupAfter(6, {W, W, W, W}))),
              (std::vector<int>{1, 2, 3, 4, 5}));
    // Home and away: both legs of the next tie show together.
    EXPECT_EQ(shownRounds(K4RUtil::geCupSchedule(&cupAfter(5, std::vector<int>(6, W)))),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Knocked out: nothing ahead shows.
    const std::vector<K4RScheduleVO> out = K4RUtil::geCupSchedule(&cupAfter(6, {W, W, W, L}));
    // The loss in round 4 leaves rounds 5 to 7 in the list, so it still has 7 lines, but they stay
    // hidden because the club has no opponent there.
    EXPECT_EQ(shownRounds(out), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(out.size(), 7u);
    EXPECT_TRUE(K4RUtil::geCupSchedule(nullptr).empty());
}

TEST_F(Calendar, TheSeasonCalendarPutsEachCupRoundBeforeItsLeagueRound) {
    startCareer(5);
    cupAfter(6, {});
    const std::vector<K4RScheduleVO> lines = K4RUtil::getTotalSchedule();
    // Cup 6 plays its rounds at league rounds 4, 8, ..., 28.
    for (int cupRound = 1; cupRound <= 3; ++cupRound) {
        const auto cup = std::find_if(lines.begin(), lines.end(), [&](const K4RScheduleVO& l) {
            return l.cupID == 6 && l.round == cupRound;
        });
        ASSERT_NE(cup, lines.end());
        ASSERT_NE(cup + 1, lines.end());
        EXPECT_TRUE((cup + 1)->isLeague());
        // Cup round 1 stands directly before league round 4, round 2 before 8 and round 3 before
        // 12.
        EXPECT_EQ((cup + 1)->round, 4 * cupRound);
    }
    // The sum shows that merging neither drops nor doubles a line, hidden knockout rounds
    // included.
    EXPECT_EQ(lines.size(), K4RUtil::getMyLeagueSchedule().size() +
                                K4RUtil::geCupSchedule(&*career().leagueCupStatus).size());
}

TEST_F(Calendar, CupRoundsAndPlacingsAreNamedByTheCupsFormat) {
    startCareer(5);
    struct Case {
        int cupID;
        std::vector<int> results;
        int round;
        bool ignoreRound;
        const char* key;
    };
    // The name of the last round depends on the semi-final: after six wins round 7 of cup 6 is the
    // final, while a loss in the sixth match makes it the match for third place.
    const std::vector<int> semiWon(6, W);
    const std::vector<int> semiLost = {W, W, W, W, W, L};
    const Case cases[] = {
        {6, {}, 3, false, "groupStage"},
        {6, {}, 4, false, "round16_8"},
        {6, {}, 6, false, "round4_2"},
        {6, semiWon, 7, false, "cup_final"},
        {6, semiLost, 7, false, "cup_half_final"},
        {5, {}, 7, false, "round16_8_1"},
        {5, {}, 12, false, "round4_2_2"},
        {5, {}, 13, false, "cup_final"},
        {5, {}, 8, true, "round16_8"},
        {5, {}, 12, true, "round4_2"},
        {7, {}, 4, false, "round8_4"},
        {7, {}, 5, false, "round4_2"},
        {7, {W, W, W, W, L}, 6, false, "cup_half_final"},
    };
    // With ignoreRound false a two-legged tie carries its leg as a suffix, so round 7 of cup 5
    // ends in _1; with true the suffix is dropped and round 8 reads round16_8.
    for (const Case& c : cases)
        EXPECT_EQ(K4RUtil::getCupRoundName(cupAfter(c.cupID, c.results), c.round, c.ignoreRound), c.key)
            << c.cupID << " round " << c.round;
    K4RCupStatus nations;
    nations.cupID = 2;  // 16 teams, no third place
    EXPECT_EQ(K4RUtil::getCupRoundName(nations, 6, false), "cup_final");
    // Order 0, a club without a placing, gets the same text as 32.
    const std::pair<int, const char*> placings[] = {{0, "the32"},  {1, "champion"}, {2, "runnerup"},
                                                    {3, "third"},  {4, "the4"},     {8, "the8"},
                                                    {16, "the16"}, {32, "the32"}};
    for (auto [order, key] : placings)
        EXPECT_EQ(K4RUtil::getCupOrderName(order), key) << order;
}

TEST_F(Calendar, TheNextNationalTournamentIsTheFirstHeldForTheNationsZone) {
    struct Case {
        int nation;  // 10000 is in zone 1, 10046 in zone 2
        int season;  // of a career starting in 2020
        int cupID;
        int year;
    };
    // A tournament in the current year no longer counts: season 2 is 2022, so zone 1 gets cup 2 of
    // 2024 and not cup 1 of 2022. Zone 2 skips cup 2 and waits for 2026.
    const Case cases[] = {{10000, 4, 1, 2026}, {10000, 0, 1, 2022}, {10000, 2, 2, 2024}, {10046, 2, 1, 2026}};
    for (const Case& c : cases) {
        K4RGlobalStatusVO& record = startCareer(5, c.nation);
        record.season = c.season;
        // Starting from -1 makes an output that was never filled in fail the comparison.
        int cup = -1;
        int year = -1;
        K4RUtil::newNationCupYear(cup, year);
        EXPECT_EQ(std::make_pair(cup, year), std::make_pair(c.cupID, c.year)) << c.nation << " " << c.season;
    }
}

}  // namespace
