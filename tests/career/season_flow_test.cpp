// The career calendar: a new career, closing league rounds, the next fixture across empty rounds, and
// the season change, over the real tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SeasonFixture.h"
#include "career/K4RCupAgainst.h"
#include "career/K4RHistoryCookie.h"
#include "career/K4RLeagueAgainst.h"
#include "career/K4RUtil.h"
#include "career/SeasonBooking.h"
#include "career/config/K4RLeagueConfProxy.h"

namespace {

// Results are given from the side of the player's club, so this one value serves home and away
// fixtures alike.
constexpr int W = K4RMatchResult::WIN;

// The helpers edit the live record behind career(), so a test can put the calendar anywhere
// without playing up to it; such an edit reaches the slot only with a later save.
class SeasonFlow : public SeasonFixture {
protected:
    // The career's league is over with the stored order as its standing (place p has 18 - p wins).
    void endLeague() {
        K4RGlobalStatusVO& record = career();
        // With 18 rows the first gets 18 wins and the last gets 1, so no two clubs tie on wins.
        for (std::size_t i = 0; i < record.leagueTeamsStatus.size(); ++i)
            record.leagueTeamsStatus[i].win = static_cast<int>(record.leagueTeamsStatus.size() - i);
        // One past the last round is how a finished league is stored.
        record.round = sim().totalLeagueRounds() + 1;
    }
    // Moves the club to that place of the table.
    void placeClubAt(int place) {
        auto& rows = career().leagueTeamsStatus;
        // The club has to be in the table, since the iterator is used without a check.
        auto at = std::find_if(rows.begin(), rows.end(),
                               [this](const K4RTeamStatusVO& r) { return r.teamID == career().myClub; });
        // Only the ids change places: the wins stay with the place, not with the club.
        std::swap(at->teamID, rows[static_cast<std::size_t>(place - 1)].teamID);
    }
    static int gamesOf(const K4RTeamStatusVO& row) { return row.win + row.draw + row.lose; }
    // A club cup of the career after that many won matches.
    void cupWon(int cupID, int matches) {
        K4RCupStatus cup;
        cup.cupID = cupID;
        cup.myTeam = career().myClub;
        // A failed ASSERT leaves this helper only; the test that called it goes on, with no such
        // cup in the career.
        ASSERT_TRUE(sim().leagueCupSim.initAgainstTeams(cup));
        career().leagueCupStatus = cup;
        for (int i = 0; i < matches; ++i) {
            // Read again on every pass, because the result booked below moves the cup on to
            // another round.
            const K4RCupStatus& c = *career().leagueCupStatus;
            const K4RAgainstVO f = *K4RCupAgainst::getAgainstVO(c.myTeam, c.round, c);
            sim().leagueCupSim.handeEndOfRound(K4RMatchResult{f.team1, f.team2, W, 0, 0, 3});
        }
    }
    bool onDiskEqual() {
        // A slot that yields no record compares unequal to the career, so a missing save fails
        // just as a stale one does.
        return K4RGlobalCookie::getData("NEW_DATA1") == std::optional<K4RGlobalStatusVO>(career());
    }
};

TEST_F(SeasonFlow, ANewCareerStartsTheFirstSeasonOfItsClubsLeague) {
    // An entry left in the same slot by an earlier career, so that the empty history below proves
    // the new career cleared it.
    K4RHistoryCookie::setHistory(0, {K4RHistroyVO{}});
    const K4RGlobalStatusVO& record = startCareer(28, 10046);
    EXPECT_EQ(record.season, 0);
    EXPECT_EQ(record.round, 1);
    EXPECT_EQ(record.energy, 12);
    EXPECT_EQ(record.ver, 59);
    EXPECT_EQ(record.leagueIndex, "10000_2");
    EXPECT_EQ(record.myNationalTeam, 10046);
    EXPECT_EQ(record.myKit, K4RTeamsConfigProxy::instance().getTeamVOByID(28)->kit);
    const auto& configured = *K4RTeamsConfigProxy::instance().getInitTeamsInLeague("10000_2");
    // Must hold before the loop, which indexes both lists with one counter and also pins the
    // configured order of the clubs.
    ASSERT_EQ(record.leagueTeamsStatus.size(), configured.size());
    for (std::size_t i = 0; i < configured.size(); ++i)
        EXPECT_EQ(record.leagueTeamsStatus[i], K4RTeamStatusVO{configured[i]->teamID});
    EXPECT_FALSE(record.leagueCupStatus || record.nationalCupStatus);
    ASSERT_TRUE(record.contract);
    EXPECT_GT(record.contract->salary, 0);
    EXPECT_TRUE(K4RHistoryCookie::getHistory(0).empty());
    EXPECT_EQ(K4RGlobalCookie::lastUsedDataName(), "NEW_DATA1");
    EXPECT_TRUE(onDiskEqual());
}

TEST_F(SeasonFlow, ARoundBooksThePlayersResultPlaysTheOtherFixturesAndSaves) {
    K4RGlobalStatusVO& record = startCareer(28);
    // A copy of the fixture, as it is still compared after the round has moved on.
    const K4RAgainstVO f = *sim().getNextEnableMatch(true);
    ASSERT_TRUE(f.isLeague());
    const int opponent = f.team1 == 28 ? f.team2 : f.team1;
    sim().handeEndOfRound(K4RMatchResult{f.team1, f.team2, W, 2, 1, 4});
    EXPECT_EQ(std::make_tuple(record.round, record.playedTotalLeagueMatchs), std::make_tuple(2, 1));
    EXPECT_EQ(std::make_tuple(record.goals, record.assists, record.chances), std::make_tuple(2, 1, 4));
    // One game in every row shows that the single call above also played the fixtures between the
    // other clubs.
    for (const K4RTeamStatusVO& row : record.leagueTeamsStatus) {
        EXPECT_EQ(gamesOf(row), 1) << row.teamID;
        if (row.teamID == 28) {
            EXPECT_EQ(std::make_tuple(row.win, row.goals, row.asssits), std::make_tuple(1, 2, 1));
        }
        if (row.teamID == opponent) {
            EXPECT_EQ(row.lose, 1);
        }
    }
    ASSERT_EQ(record.roundRecords.size(), 1u);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(record.roundRecords[0], (K4RRoundsVO{2, 1, W, f.team1, f.team2, 1}));
    EXPECT_TRUE(onDiskEqual());
}

TEST_F(SeasonFlow, AByeClosesTheRoundForThePlayerWhileTheOthersPlayIt) {
    K4RGlobalStatusVO& record = startCareer(733);  // 13 clubs: one sits out each round
    int bye = 1;
    // With an odd number of clubs there is a round without a fixture for 733, and that ends the
    // search.
    while (K4RLeagueAgainst::getAgainstVO(733, bye, record.leagueIndex))
        ++bye;
    // The rounds before the bye are jumped over, not played, so every row still has 0 games and
    // the counts at the end come from the bye round alone.
    record.round = bye;
    // With false the call only looks: it finds no fixture in this round and leaves the calendar
    // where it is.
    EXPECT_FALSE(sim().getNextEnableMatch(false));
    EXPECT_EQ(record.round, bye);
    // With true it closes the empty round, playing the other clubs' matches, and returns the
    // fixture of the round after.
    const std::optional<K4RAgainstVO> next = sim().getNextEnableMatch(true);
    ASSERT_TRUE(next);
    EXPECT_EQ(record.round, bye + 1);
    // The closed round counts as played although the club sat it out, yet it leaves no round
    // record.
    EXPECT_EQ(record.playedTotalLeagueMatchs, 1);
    EXPECT_TRUE(record.roundRecords.empty());
    for (const K4RTeamStatusVO& row : record.leagueTeamsStatus)
        EXPECT_EQ(gamesOf(row), row.teamID == 733 ? 0 : 1) << row.teamID;
}

TEST_F(SeasonFlow, EveryLeagueFillsItsRoundsAndEveryClubMeetsEveryOtherOnceAtHomeOnceAway) {
    for (const LeagueVO* league : K4RLeagueConfProxy::instance().getLeagueVOList()) {
        SCOPED_TRACE(league->index + " of " + std::to_string(league->teamNum));
        const K4RLeagueAgainst::Rounds& rounds = K4RLeagueAgainst::rounds(league->index);
        // The counts expected below hold only for leagues in which each pair meets twice.
        ASSERT_EQ(league->againstNum, 2);
        EXPECT_EQ(static_cast<int>(rounds.size()), league->totalRounds);
        std::map<std::pair<int, int>, int> meetings;
        std::map<int, int> played;
        for (const std::vector<AgainstConfVO>& round : rounds) {
            std::set<int> busy;
            for (const AgainstConfVO& pair : round) {
                meetings[{pair.team1Index, pair.team2Index}] += 1;
                // A second insert of the same place reports false, so a club drawn twice in one
                // round fails here.
                EXPECT_TRUE(busy.insert(pair.team1Index).second && busy.insert(pair.team2Index).second)
                    << "a club plays once a round";
                played[pair.team1Index] += 1;
                played[pair.team2Index] += 1;
            }
        }
        for (int home = 1; home <= league->teamNum; ++home) {
            // For 13 clubs that is 2 * 12 = 24 matches in 26 rounds, which leaves each club two
            // byes.
            EXPECT_EQ(played[home], 2 * (league->teamNum - 1)) << "place " << home;
            for (int away = 1; away <= league->teamNum; ++away) {
                if (home != away) {
                    // A pairing that was never drawn is created here with 0 and so fails too.
                    EXPECT_EQ((meetings[{home, away}]), 1) << home << " v " << away;
                }
            }
        }
    }
}

// The 13-club league's last round was left empty before every club met every other twice: a career saved
// in the middle of its season plays it on with the same fixtures up to there and the full round robin after.
TEST_F(SeasonFlow, ACareerSavedMidSeasonInTheThirteenClubLeaguePlaysEveryMatchOfItsSeason) {
    K4RGlobalStatusVO& start = startCareer(733);
    ASSERT_EQ(start.leagueIndex, "10037_3");
    ASSERT_EQ(sim().totalLeagueRounds(), 26);
    // Plays through the first 13 of the 26 rounds. The limit of 60 turns a calendar that no longer
    // moves into a failed test instead of an endless loop.
    for (int i = 0; i < 60 && career().round <= 13; ++i)
        ASSERT_TRUE(SeasonBooking::simNextMatch(SeasonBooking::randomResult(), false));
    ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
    // The game ends and starts again: the career from its slot, the fixtures drawn anew from the pattern.
    const std::string slot = K4RGlobalCookie::current_data_name();
    K4RGlobalCookie::reset();
    K4RLeagueAgainst::reset();
    ASSERT_TRUE(K4RGlobalCookie::setCurrentLeauge(slot));
    for (int i = 0; i < 60 && !sim().isMyLeagueEnd(); ++i)
        ASSERT_TRUE(SeasonBooking::simNextMatch(SeasonBooking::randomResult(), false));
    EXPECT_EQ(career().round, 27);
    // Twelve opponents met twice make 24, so no match was lost or repeated across the restart.
    for (const K4RTeamStatusVO& row : career().leagueTeamsStatus)
        EXPECT_EQ(gamesOf(row), 24) << row.teamID;
    EXPECT_EQ(career().roundRecords.size(), 24u) << "the player's league matches";
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SeasonFlow, AfterTheLeagueTheCalendarRunsOnToTheCupsLastRound) {
    K4RGlobalStatusVO& record = startCareer(90);  // 12 clubs, 22 rounds; cup 6 plays its final at round 28
    // Six wins bring the club to the final, which is round 7 of the cup.
    cupWon(6, 6);
    // The first round after the 22 of the league.
    record.round = 23;
    const std::optional<K4RAgainstVO> final = sim().getNextEnableMatch(true);
    ASSERT_TRUE(final);
    EXPECT_EQ(final->cupRound, 7);
    EXPECT_EQ(record.round, 28);
    // Rounds 23 to 27 hold no match for the club and are closed one by one, which makes 5.
    EXPECT_EQ(record.playedTotalLeagueMatchs, 5);
    EXPECT_TRUE(onDiskEqual());
    // The final is found but not played, so the season has to stay open.
    EXPECT_FALSE(sim().isLeagueAndCupEnd());
}

TEST_F(SeasonFlow, ACupThatCanNeverBePlayedOnEndsInsteadOfHoldingTheSeason) {
    K4RGlobalStatusVO& record = startCareer(90);
    cupWon(6, 6);
    record.leagueCupStatus->knokoutTeam2.reset();  // damaged data: no opponent for the final
    record.round = 23;
    EXPECT_FALSE(sim().getNextEnableMatch(true));
    EXPECT_TRUE(logged(errors_, "cup error 6"));
    EXPECT_TRUE(sim().isLeagueAndCupEnd());
    // The calendar has moved past round 28, where the final would have been, so nothing is left to
    // wait for.
    EXPECT_EQ(record.round, 29);
    EXPECT_TRUE(onDiskEqual());
}

TEST_F(SeasonFlow, TheSeasonChangesOnlyWhenAllIsOverAndFollowsTheZones) {
    K4RGlobalStatusVO& record = startCareer(28);
    // A copy and not a reference, or the comparison below would set the record against itself.
    const K4RGlobalStatusVO before = record;
    // The league is still in round 1, so the call has to log an error and leave every field alone.
    sim().prepareForNextSeason(28);
    EXPECT_TRUE(logged(errors_, "season is not completely ended!"));
    EXPECT_EQ(record, before);

    struct Case {
        const char* what;
        int place;
        int club;  // 0: no offer accepted
        const char* league;
        int cup;
    };
    // The first three clubs move or stay by their place in the table; the last takes the league of
    // the club it signs for, whatever its old place. A cup of 0 means that the new season has
    // none.
    const Case cases[] = {
        {"relegated", 17, 28, "10000_3", 0},
        {"promoted", 2, 28, "10000_1", 0},
        {"stays, no offer accepted", 5, 0, "10000_2", 7},
        {"signs abroad", 9, 100, "10002_1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new career, which also empties the history, so exactly one
        // season is in it at the end.
        startCareer(28);
        placeClubAt(c.place);
        endLeague();
        K4RGlobalStatusVO& r = career();
        // Leftovers of the old season, set so that the checks below show they are cleared.
        r.goals = 9;
        r.offerList.push_back(K4ROfferVO{40});
        r.shownNewsList.push_back("WIN3");
        r.acceptedTeamOffer = c.club;
        sim().prepareForNextSeason(c.club);
        EXPECT_EQ(r.season, 1);
        EXPECT_EQ(r.round, 1);
        // Without an accepted offer the player stays with club 28.
        EXPECT_EQ(r.myClub, c.club == 0 ? 28 : c.club);
        EXPECT_EQ(r.leagueIndex, c.league);
        EXPECT_EQ(r.leagueCupStatus ? r.leagueCupStatus->cupID : 0, c.cup);
        EXPECT_EQ(std::make_tuple(r.goals, r.acceptedTeamOffer, r.nextSeasonClub), std::make_tuple(0, 0, 0));
        EXPECT_TRUE(r.offerList.empty() && r.shownNewsList.empty() && r.roundRecords.empty());
        EXPECT_EQ(static_cast<int>(r.leagueTeamsStatus.size()),
                  K4RLeagueConfProxy::instance().getLeagueVOByIndex(c.league)->teamNum);
        EXPECT_EQ(K4RHistoryCookie::getHistory(0).size(), 1u);
        EXPECT_TRUE(onDiskEqual());
    }
}

TEST_F(SeasonFlow, CupStatesAreFoundByTheirIds) {
    startCareer(5);
    // No match is played; the cup only has to exist.
    cupWon(6, 0);
    K4RCupStatus nations;
    nations.cupID = 1;
    career().nationalCupStatus = nations;
    // Addresses are compared: the caller gets the career's own cup state and can change it in
    // place.
    EXPECT_EQ(sim().getCupStatusVO(6), &*career().leagueCupStatus);
    EXPECT_EQ(sim().getCupStatusVO(1), &*career().nationalCupStatus);
    EXPECT_EQ(sim().getCupStatusVO(7), nullptr);
}

}  // namespace
