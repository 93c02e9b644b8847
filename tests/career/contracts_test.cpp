// Contracts by club and level, and the season's transfer offers under a seeded random source, over the
// real tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SeasonFixture.h"
#include "career/K4RContractGenerator.h"
#include "career/OfferUtil.h"

namespace {

// Finds the club by its strength rank within its configured league, not by its place in the
// running season. The league must be in the team table, since the list is used without a check,
// and a rank nobody holds gives null.
const K4RTeamVO* configuredAt(const char* league, int order) {
    for (const K4RTeamVO* t : *K4RTeamsConfigProxy::instance().getInitTeamsInLeague(league))
        if (t->abilityOrder == order) return t;
    return nullptr;
}

// The helpers edit the one current career in place, so a reference to the record taken earlier in
// a test sees their changes.
class Contracts : public SeasonFixture {
protected:
    // A career in "10000_2" (18 clubs, 34 rounds) with that club at that place of a finished league.
    void finishedLeagueWith(int club, int place) {
        K4RGlobalStatusVO& record = startCareer(28);
        auto& rows = record.leagueTeamsStatus;
        // The club must already be in this league, because the search result is used directly.
        auto at = std::find_if(rows.begin(), rows.end(),
                               [club](const K4RTeamStatusVO& r) { return r.teamID == club; });
        // Only the ids trade places, so every club still appears once.
        std::swap(at->teamID, rows[static_cast<std::size_t>(place - 1)].teamID);
        // Wins fall from 18 in the first row to 1 in the last, so the results agree with the row
        // order.
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].win = static_cast<int>(rows.size() - i);
        // One past the 34 rounds, which marks the league as finished.
        record.round = 35;
    }
    // The career with that many league rounds still to play (this one included).
    K4RGlobalStatusVO& leftRounds(int left) {
        K4RGlobalStatusVO& record = career();
        // With 11 left this is round 24 after 23 played matches, and with 1 left it is round 34
        // after 33.
        record.round = 34 - left + 1;
        record.playedTotalLeagueMatchs = record.round - 1;
        return record;
    }
};

TEST_F(Contracts, PayFollowsTheLevelTheClubWillPlayAtAndItsRank) {
    struct Expected {
        int teamOrder, salary, goalAward, assistAward, winAwardPoints, awardCoinWhenDone,
            awardStarPointsWhenDone;
    };
    // Flattens the terms into a list so that one comparison covers all seven and a failure prints
    // them together.
    auto terms = [](const K4RContractVO& c) {
        return std::vector<int>{c.teamOrder,
                                c.salary,
                                c.goalAward,
                                c.assistAward,
                                c.winAwardPoints,
                                c.awardCoinWhenDone,
                                c.awardStarPointsWhenDone};
    };
    // A top-league club of rank 5 of 20 staying up: p = 4/19.
    startCareer(28);
    EXPECT_EQ(terms(K4RContractGenerator().generate(configuredAt("10000_1", 5)->teamID, false)),
              (std::vector<int>{3, 14, 6, 3, 20, 116, 174}));
    // A second-level club promoted (p = 0.7) and one relegated (p = 0).
    const int top = configuredAt("10000_2", 4)->teamID;
    // Pay follows the league of the coming season. This club is only fourth in strength but wins
    // the league and pays 12, while the second strongest, finishing last further down, pays 6.
    finishedLeagueWith(top, 1);
    const K4RContractVO promoted = K4RContractGenerator().generate(top, false);
    EXPECT_EQ(promoted.teamOrder, 9);
    EXPECT_EQ(promoted.salary, 12);
    const int weak = configuredAt("10000_2", 2)->teamID;
    finishedLeagueWith(weak, 18);
    EXPECT_EQ(terms(K4RContractGenerator().generate(weak, false)),
              (std::vector<int>{3, 6, 3, 1, 10, 80, 120}));
    // A level-2 league of 12: rank 11 aims at min(13, 12 - 3).
    EXPECT_EQ(K4RContractGenerator().generate(configuredAt("10002_2", 11)->teamID, false).teamOrder, 9);
}

TEST_F(Contracts, TheNextSeasonsContractAddsTheNegotiatedExtras) {
    K4RGlobalStatusVO& record = startCareer(28);
    // Taken before the offer exists, as the baseline for both cases. The offer's last three values
    // are the agreed extras for salary, coins and star points.
    const K4RContractVO plain = K4RContractGenerator().generate(30, false);
    record.offerList.push_back(K4ROfferVO{30, 0, true, 3, false, true, 4, 50, 70});
    const K4RContractVO agreed = K4RContractGenerator().generate(30, true);
    EXPECT_EQ(agreed.salary, plain.salary + 4);
    EXPECT_EQ(agreed.awardCoinWhenDone, plain.awardCoinWhenDone + 50);
    EXPECT_EQ(agreed.awardStarPointsWhenDone, plain.awardStarPointsWhenDone + 70);
    // Without the next-season flag the extras are ignored, even though the offer is still in the
    // list.
    EXPECT_EQ(K4RContractGenerator().generate(30, false), plain);
}

TEST_F(Contracts, OffersStayValidForTheirRoundsAndBreakingOneCostsByLeague) {
    K4RGlobalStatusVO& record = startCareer(28);
    // The first offer is made after 10 matches for 3 rounds, so it holds at 10, 11 and 12 and has
    // lapsed at 13. The second would run longer, but its last flag keeps it from being counted,
    // although it can still be found by club.
    record.offerList = {K4ROfferVO{30, 10, false, 3}, K4ROfferVO{31, 10, false, 5, true}};
    for (auto [played, valid] : {std::pair{10, 1u}, std::pair{12, 1u}, std::pair{13, 0u}}) {
        record.playedTotalLeagueMatchs = played;
        EXPECT_EQ(OfferUtil::enableOfferList().size(), valid) << played;
    }
    EXPECT_EQ(OfferUtil::getOfferVO(31)->totalRounds, 5);
    EXPECT_EQ(OfferUtil::getOfferVO(40), nullptr);
    // Breaking a contract gets cheaper the lower the club's league is.
    EXPECT_EQ(OfferUtil::getLiquidatedDamages(3), 300);
    EXPECT_EQ(OfferUtil::getLiquidatedDamages(28), 150);
    EXPECT_EQ(OfferUtil::getLiquidatedDamages(45), 80);
    record.round = 35;
    // The loop above ended at 13 matches, where no offer is valid. Going back to 12 revives the
    // one from club 30, and the answer stays true until an offer is accepted.
    record.playedTotalLeagueMatchs = 12;
    EXPECT_TRUE(OfferUtil::isLastContract());
    record.acceptedTeamOffer = 30;
    EXPECT_FALSE(OfferUtil::isLastContract());
}

TEST_F(Contracts, OffersComeInTheLastRoundsOnePerMatchFromDifferentClubs) {
    startCareer(28);
    // Without the talent, nine rounds before the end is still too early for an offer.
    leftRounds(9);
    EXPECT_EQ(OfferUtil::tryGenerate(), nullptr);
    career().talents.push_back(K4RTalentStatusVO{6, true});  // the negotiating talent opens the window at 11
    leftRounds(11);
    std::set<int> clubs;
    for (int left = 11; left >= 1; --left) {
        K4RGlobalStatusVO& record = leftRounds(left);
        const K4ROfferVO* offer = OfferUtil::tryGenerate();
        // No offer is normal here, since an earlier one may still be running.
        if (!offer) continue;
        EXPECT_TRUE(clubs.insert(offer->teamID).second) << "a second offer of " << offer->teamID;
        EXPECT_EQ(offer->round, record.playedTotalLeagueMatchs);
        EXPECT_GE(offer->totalRounds, 2);
        EXPECT_LE(offer->totalRounds, 5);
        EXPECT_FALSE(offer->isChecked);
        // One offer per league match while one is valid.
        EXPECT_EQ(OfferUtil::tryGenerate(), nullptr);
        // A new offer is saved at once, so the stored career must hold the same list as the live
        // one.
        EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1")->offerList, record.offerList);
    }
    // Even the longest offers leave room for three: one made with 11 rounds left lasts five
    // matches, so others can follow with 6 and 1 left.
    EXPECT_GE(clubs.size(), 3u);
    for (int id : clubs) {
        const K4RTeamVO* club = K4RTeamsConfigProxy::instance().getTeamVOByID(id);
        // No star points: clubs of the easiest leagues, and in the last two rounds a renewal.
        const bool easiest =
            K4RLeagueConfProxy::instance().getLeagueVOByIndex(club->orgLeagueIndex)->difficulty == 1;
        EXPECT_TRUE(easiest || id == 28) << id;
    }
}

TEST_F(Contracts, AGoodSeasonEndsWithTheOwnClubsRenewal) {
    K4RGlobalStatusVO& record = startCareer(28);
    // The contract asks for eighth place and the club is moved to first, so the target is clearly
    // met.
    record.contract->teamOrder = 8;
    std::swap(record.leagueTeamsStatus[0].teamID,
              std::find_if(record.leagueTeamsStatus.begin(), record.leagueTeamsStatus.end(),
                           [](const K4RTeamStatusVO& r) { return r.teamID == 28; })
                  ->teamID);
    // Gives the leading row wins to match its place.
    record.leagueTeamsStatus[0].win = 20;
    // Moves to the last round, where the own club may offer a renewal.
    leftRounds(1);
    const K4ROfferVO* offer = OfferUtil::tryGenerate();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->teamID, 28);
}

}  // namespace
