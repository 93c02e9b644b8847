// The event ladder, the free-kick challenges, training and the side-mode runs.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "SeasonFixture.h"
#include "career/K4REventsManager.h"
#include "career/K4RFreeKickMatchManager.h"
#include "career/K4RTrainingManager.h"

namespace {

constexpr int W = K4RMatchResult::WIN;

// A club of ability 80 among clubs of chosen abilities, and a few national sides.
class EventLadder : public SmallTables {
protected:
    // Every club gets a different ability, so a drawn id can be told by its ability alone. The
    // values sit on and just outside the band edges: 53 and 54 around the lowest edge, 95 and 96
    // around the highest.
    void SetUp() override {
        SmallTables::SetUp();
        std::string teams = "<Teams>" + teamRow(1, 80, "1_1");
        int id = 2;
        for (float a : {53.0f, 54.0f, 64.0f, 65.0f, 72.0f, 82.0f, 83.0f, 90.0f, 95.0f, 96.0f})
            teams += teamRow(id++, a, "1_1");
        // Four national sides, 10000 to 10003, with abilities 70 to 73. Each has its own id where
        // the clubs have a league.
        for (int n = 10000; n < 10004; ++n)
            teams += teamRow(n, 70.0f + static_cast<float>(n - 10000), std::to_string(n));
        write("conf/league/teams", teams + "</Teams>");
        K4RGlobalStatusVO record;
        record.myClub = 1;
        record.myNationalTeam = 10000;
        record.playedTotalLeagueMatchs = 7;
        saveCareer(record);
    }
    // The looked-up team is dereferenced unchecked, so an id must come from the table written in
    // SetUp.
    static float abilityOf(int id) { return K4RTeamsConfigProxy::instance().getTeamVOByID(id)->ability; }
};

TEST_F(EventLadder, EachPositionDrawsFromItsBandOfAbility) {
    // Ability 80: base 55, needs 64, 73, 82, 91 and 95 (100 capped at 80 + 15), each taking ten below it.
    const std::set<float> bands[5] = {{54, 64}, {64, 65, 72}, {72, 82}, {82, 83, 90}, {90, 95}};
    // The needs rise by 9 a position, from 55 + 9 = 64 to 55 + 45 = 100. The club's own 80 lies
    // inside the third band, 72 to 82, yet is missing from the expected set, because a club does
    // not draw itself.
    for (int dex = 0; dex < 5; ++dex) {
        std::set<float> seen;
        // Sixty draws let each member of a band of at most three turn up. Comparing whole sets
        // then catches both an opponent from outside the band and one that is never drawn.
        for (int i = 0; i < 60; ++i)
            seen.insert(abilityOf(K4REventsManager::getEnemeyTeam(1, dex, 5)));
        EXPECT_EQ(seen, bands[dex]) << dex;
    }
    // National sides draw national sides; a band without a team gives none, logged.
    EXPECT_EQ(K4REventsManager::getEnemeyTeam(10003, 2, 5), 10002);  // 73: need 82, the band 72 to 82
    // Ability 70 caps the need at 85, and no national side lies between 75 and 85. In the draw
    // before this one, 10003 lies in its own band at 73 and is left out, so 10002 is the sole
    // candidate.
    EXPECT_EQ(K4REventsManager::getEnemeyTeam(10000, 4, 5), 0);
    EXPECT_TRUE(logged("event ladder: no opponent"));
}

TEST_F(EventLadder, TheLadderIsPlayedInOrderAndRunsOutAfterTwelveHours) {
    K4REventsManager::checkNeedRefresh();  // a new career has none
    // This refers to the live ladder, not a copy: the done flag and the address comparison further
    // down rely on seeing the same elements that currentMatch hands out.
    std::vector<K4REventMatchVO>& ladder = K4REventsManager::allEvents();
    // An assertion that stops the test, since front() and back() need elements. The price tables
    // below hold five entries, so five is also the longest ladder they can serve.
    ASSERT_GE(ladder.size(), 4u);
    const int costs[] = {15, 15, 30, 45, 60};
    const int stars[] = {10, 15, 20, 25, 35};
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        EXPECT_EQ(ladder[i].level, static_cast<int>(i) + 1);
        EXPECT_EQ(ladder[i].costCoin, costs[i]);
        EXPECT_EQ(ladder[i].awardStarPoints, stars[i]);
        // The opponent decides who plays: an id of 10000 or more brings in the career's national
        // side, a lower one its club.
        EXPECT_EQ(ladder[i].myTeam, ladder[i].enemeyTeam >= 10000 ? 10000 : 1);
        if (i > 0) {
            EXPECT_LE(abilityOf(ladder[i - 1].enemeyTeam), abilityOf(ladder[i].enemeyTeam));
        }
    }
    // The ladder is stamped with the number of league matches played when it was drawn, 7 from
    // SetUp. The full 43200 seconds are left because the clock has not been advanced yet.
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData()->events.matchDex, 7);
    EXPECT_DOUBLE_EQ(K4REventsManager::leftRefreshTime(), 43200);
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1")->events, K4RGlobalCookie::currentLeagueData()->events);

    const int gems = K4RGlobalCookie::currentLeagueData()->gem;
    K4REventsManager::handeEndOfMatch(K4RMatchResult::LOSE, ladder.front());
    EXPECT_EQ(K4REventsManager::currentMatch()->level, 1);
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData()->gem, gems) << "a loss pays nothing";
    int awarded = 0;
    // One round more than the ladder is long: after the last match is done, it stays current and
    // is won again. That replay still pays, so its gems are counted twice in the sum.
    for (std::size_t i = 0; i < ladder.size() + 1; ++i) {
        // Taken as a copy, because booking the result may move the current match on while the pay
        // must still be that of the match just played.
        const K4REventMatchVO played = *K4REventsManager::currentMatch();
        awarded += played.awardGems;
        K4REventsManager::handeEndOfMatch(W, played);
        // Booked and paid in one save.
        EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1")->events,
                  K4RGlobalCookie::currentLeagueData()->events);
        EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1")->gem, gems + awarded);
    }
    EXPECT_EQ(K4REventsManager::currentMatch(), &ladder.back());
    EXPECT_TRUE(ladder.back().done);

    // One second short of twelve hours keeps the finished ladder. The next second makes exactly
    // 43200, which is enough to replace it.
    platform::Clock::advanceFake(43199);
    K4REventsManager::checkNeedRefresh();
    EXPECT_TRUE(K4REventsManager::allEvents().back().done);
    platform::Clock::advanceFake(1);
    K4REventsManager::checkNeedRefresh();
    for (const K4REventMatchVO& m : K4REventsManager::allEvents())
        EXPECT_FALSE(m.done);
}

class SideModes : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        startCareer(28, 10000);
    }
};

TEST_F(SideModes, FreeKickChallengesClimbToTwentyAgainstStrongOpponents) {
    struct Level {
        int lv, chances, goals, difficulty, coins, gems, stars;
    };
    // Levels count from 0, so 19 is the twentieth and last. Level 15 is the first for the national
    // side, and 25 lies past the end but still yields a complete challenge at the top price.
    for (const Level& l :
         {Level{0, 3, 1, 1, 30, 1, 15}, Level{8, 6, 3, 2, 45, 2, 25}, Level{14, 2, 2, 2, 60, 3, 35},
          Level{15, 3, 2, 3, 75, 4, 30}, Level{19, 5, 5, 3, 75, 4, 30}, Level{25, 3, 3, 3, 75, 4, 30}}) {
        const K4RFreeKickMatchVO vo = K4RFreeKickMatchManager::getMatchVO(l.lv);
        // Comparing the values as one vector prints all of them when a level fails. The final 1 is
        // the energy cost, the same at each level tried.
        EXPECT_EQ(std::vector<int>({vo.totalChances, vo.winGoals, vo.difficulty, vo.costCoins, vo.awardGems,
                                    vo.awardStarPoints, vo.costEnergy}),
                  std::vector<int>({l.chances, l.goals, l.difficulty, l.coins, l.gems, l.stars, 1}))
            << l.lv;
        const K4RTeamVO* opponent = K4RTeamsConfigProxy::instance().getTeamVOByID(vo.enemeyTeam);
        ASSERT_TRUE(opponent) << l.lv;
        EXPECT_GE(opponent->ability, 85) << l.lv;
        EXPECT_EQ(opponent->isNationalTeam(), l.lv >= 15) << l.lv;
        EXPECT_EQ(vo.myTeam, l.lv >= 15 ? 10000 : 28) << l.lv;
        EXPECT_NE(vo.enemeyTeam, vo.myTeam);
    }
    K4RFreeKickMatchManager::setCurrentLevel(19);
    // The challenge is kept from before the win, so the same one can be handed in again once the
    // level has moved on.
    const K4RFreeKickMatchVO last = K4RFreeKickMatchManager::currentMatchVO();
    const int gems = career().gem;
    const int points = career().starPoints;
    K4RFreeKickMatchManager::handeEndOfMatch(K4RMatchResult::DRAW, last);
    EXPECT_EQ(K4RFreeKickMatchManager::currentLevel(), 19);
    EXPECT_EQ(career().gem, gems) << "a draw pays nothing";
    K4RFreeKickMatchManager::handeEndOfMatch(W, last);
    EXPECT_TRUE(K4RFreeKickMatchManager::isAllDone());
    const std::optional<K4RGlobalStatusVO> onDisk = K4RGlobalCookie::getData("NEW_DATA1");
    EXPECT_EQ(onDisk->freeKickLevel, 20);
    EXPECT_EQ(onDisk->gem, gems + last.awardGems) << "booked and paid in one save";
    EXPECT_EQ(onDisk->starPoints, points + last.awardStarPoints);
    // With all twenty done, another win must not push the level to 21, neither in memory nor in
    // the saved slot.
    K4RFreeKickMatchManager::handeEndOfMatch(W, last);
    EXPECT_EQ(K4RFreeKickMatchManager::currentLevel(), 20);
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1")->freeKickLevel, 20);
}

TEST_F(SideModes, TrainingKeepsTheBestStarsPerLevelInOrder) {
    // The entry at index n holds the stars of level n + 1, so this career has finished levels 1 to
    // 4 and level 5 comes next.
    career().traningList = {3, 1, 1, 2};
    struct Case {
        int level, star, gained;
        std::vector<int> after;
    };
    // The cases share one list and must run in this order. Level 5 with no stars is not added;
    // with 2 it is appended. Level 3 going from 1 to 3 stars gains the difference, 2, and a later
    // 1 takes nothing away. Level 7 is refused, as it would leave a gap at level 6.
    const Case cases[] = {
        {5, 0, 0, {3, 1, 1, 2}},    {5, 2, 2, {3, 1, 1, 2, 2}}, {3, 3, 2, {3, 1, 3, 2, 2}},
        {3, 1, 0, {3, 1, 3, 2, 2}}, {7, 3, 0, {3, 1, 3, 2, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(K4RTrainingManager::updateTraning(c.level, c.star), c.gained) << c.level << " " << c.star;
        EXPECT_EQ(career().traningList, c.after) << c.level << " " << c.star;
    }
    // The message names the index, 6, which belongs to level 7.
    EXPECT_TRUE(logged(errors_, "can't set traning 6"));
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1")->traningList, career().traningList);
    EXPECT_EQ(K4RTrainingManager::currentLevel(), 6);
    EXPECT_EQ(K4RTrainingManager::getStar(3), 3);
    EXPECT_EQ(K4RTrainingManager::getStar(9), 0);
    // The five levels done add up to 3 + 1 + 3 + 2 + 2 = 11, and those not yet played count 0.
    EXPECT_EQ(K4RTrainingManager::getAllStarsOfGroup(0), 11);
    // A group holds twenty levels: 19 completed is still group 0, 20 opens group 1, and 80 to 99
    // are group 4.
    for (auto [completed, group] :
         {std::pair{0, 0}, std::pair{19, 0}, std::pair{20, 1}, std::pair{80, 4}, std::pair{99, 4}}) {
        career().traningList.assign(static_cast<std::size_t>(completed), 1);
        EXPECT_EQ(K4RTrainingManager::groupDex(), group) << completed;
    }
}

TEST_F(SideModes, RunsStartFreshAndTellTheirDisplay) {
    EXPECT_EQ(K4RKickCoinMatch::create().totalChances, 5);
    EXPECT_EQ(K4RKickDartMatch::create().totalChances, 10);
    K4RTraningMatch& run = K4RTraningMatch::create(7);
    EXPECT_EQ(std::make_tuple(run.level, run.totalChances, run.usedChances), std::make_tuple(7, 3, 0));
    EXPECT_EQ(K4RTraningMatch::instance(), &run);
    int told = 0;
    run.onChangedHandler.add([&told] { ++told; });
    run.invalidate();
    EXPECT_EQ(told, 1);
    // A new run takes the place of the old one and must not inherit its listeners. The earlier
    // reference is not used from here on.
    K4RTraningMatch::create(8);
    EXPECT_EQ(K4RTraningMatch::instance()->level, 8);
    EXPECT_TRUE(K4RTraningMatch::instance()->onChangedHandler.empty());
}

class ChallengeOpponents : public SmallTables {};

TEST_F(ChallengeOpponents, WithoutAStrongEnoughTeamTheStrongestOtherIsDrawn) {
    write("conf/league/teams",
          "<Teams>" + teamRow(1, 84, "1_1") + teamRow(2, 70, "1_1") + teamRow(3, 60, "1_1") + "</Teams>");
    // No club reaches ability 85. The strongest is club 1 itself at 84, so the fallback takes club
    // 2 at 70. Level 15 needs a national side, and the table has none to fall back on, so the last
    // check gets 0.
    EXPECT_EQ(K4RFreeKickMatchManager::getEnemeyTeam(0, 1), 2);
    EXPECT_TRUE(logged("free-kick level 0: no opponent"));
    EXPECT_EQ(K4RFreeKickMatchManager::getEnemeyTeam(15, 10000), 0);
}

}  // namespace
