// Coins, gems, items, skill experience and star points: the only ways the balances change.
#include <gtest/gtest.h>

#include <limits>

#include "SeasonFixture.h"
#include "career/K4RCoinUtil.h"
#include "career/K4RExpUtil.h"
#include "career/K4RGemUtil.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RItemUtil.h"
#include "career/K4RStarPointsUtil.h"
#include "engine/core/World.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

class Wallet : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        startCareer(28);
    }
    // Reads the slot anew on each call, so it shows what was really saved, not what the career
    // holds in memory. It needs a save to exist.
    const K4RGlobalStatusVO saved() { return *K4RGlobalCookie::getData("NEW_DATA1"); }
};

TEST_F(Wallet, CoinsAndGemsStayBetweenZeroAndTheLargestBalance) {
    struct Case {
        int start;
        int change;
        int after;
    };
    // The last three cases would overflow an int if simply added or negated: kMax - 10 + 100 must
    // stop at kMax, and the smallest int must take 5 down to 0, not wrap round.
    for (const Case& c : {Case{30, -50, 0}, Case{30, 20, 50}, Case{kMax - 10, 100, kMax},
                          Case{kMax, kMax, kMax}, Case{5, std::numeric_limits<int>::min(), 0}}) {
        career().coin = c.start;
        K4RCoinUtil::updateCoin(c.change, false);
        EXPECT_EQ(K4RCoinUtil::coin(), c.after) << c.start << " + " << c.change;
        career().gem = c.start;
        K4RGemUtil::updateGem(c.change, false);
        EXPECT_EQ(K4RGemUtil::gems(), c.after) << c.start << " + " << c.change;
    }
    // The last case left the balance at 0, so the saved value is exactly the 7 added here.
    K4RCoinUtil::updateCoin(7, true);
    EXPECT_EQ(saved().coin, 7);
}

TEST_F(Wallet, ChangesTellTheSessionOnlyWhenOneExists) {
    K4RCoinUtil::updateCoin(10, false);
    // Checked before anything here calls instance(), to show that changing a balance does not
    // create a session by itself.
    EXPECT_FALSE(K4RGlobalSession::hasInstance());
    engine::World world;
    int coins = 0;
    int gems = 0;
    K4RGlobalSession::instance()->onCoinChange.add([&coins] { ++coins; });
    K4RGlobalSession::instance()->onGemChange.add([&gems] { ++gems; });
    // Spending 50 from a balance of 10 stops at 0 and still counts as one change. Each event fires
    // for its own balance only, hence one and one.
    K4RCoinUtil::updateCoin(-50, false);
    K4RGemUtil::updateGem(3, false);
    EXPECT_EQ(std::make_pair(coins, gems), std::make_pair(1, 1));
    EXPECT_EQ(K4RCoinUtil::coin(), 0);
}

TEST_F(Wallet, ItemsAreAddedInPositiveCountsAndRemovedWhenUsedUp) {
    K4RItemUtil::addItem(3, 1, false);
    EXPECT_EQ(K4RItemUtil::getItemNum(3), 1);
    // Neither zero nor a negative count may alter the stock; taking items away is left to
    // comsumeItem.
    K4RItemUtil::addItem(3, 0, false);
    K4RItemUtil::addItem(3, -4, false);
    EXPECT_EQ(K4RItemUtil::getItemNum(3), 1);
    EXPECT_TRUE(logged(errors_, "refused to add -4 of item 3"));
    K4RItemUtil::comsumeItem(3, true);
    EXPECT_EQ(K4RItemUtil::getItemNum(3), 0);
    // Using the last one drops the whole entry instead of keeping it with a count of 0, so the
    // saved list is empty.
    EXPECT_TRUE(saved().items.empty());
    K4RItemUtil::comsumeItem(3, false);
    EXPECT_TRUE(logged(warnings_, "you dont have item 3"));
    K4RItemUtil::addItem(3, 2, false);
    // One clean entry of 2: the failed use before it left no entry and no debt behind.
    EXPECT_EQ(career().items, (std::vector<K4RItemVO>{{3, 2}}));
}

TEST_F(Wallet, SkillLevelsComeEveryThirtyPointsUpToAHundred) {
    // A level is the points divided by 30, rounded down: 2999 gives 99. Negative points count as
    // level 0, and anything past 3000 stays at 100.
    const std::pair<int, int> curve[] = {{-5, 0},    {0, 0},      {29, 0},    {30, 1},
                                         {2999, 99}, {3000, 100}, {5000, 100}};
    for (auto [exp, level] : curve)
        EXPECT_EQ(K4RExpUtil::getLevel(exp), level) << exp;
    EXPECT_EQ(K4RExpUtil::getExp(0), 0);
    EXPECT_EQ(K4RExpUtil::getExp(7), 210);
    // The old curve's thresholds, and an older career's 100 points: level 2, so 60 on the new curve.
    EXPECT_EQ((std::vector<int>{K4RExpUtil::oldThreshold(1), K4RExpUtil::oldThreshold(2),
                                K4RExpUtil::oldThreshold(3), K4RExpUtil::oldThreshold(4),
                                K4RExpUtil::oldThreshold(5)}),
              (std::vector<int>{40, 90, 150, 230, 330}));
    // 100 lies between the old thresholds 90 and 150, which makes it level 2, and 2 times 30 is
    // 60.
    career().skill.leftFootExp = 100;
    EXPECT_EQ(K4RExpUtil::getExp(K4RExpUtil::currentLevelOld(true)), 60);
}

TEST_F(Wallet, ExperienceStopsAtTheTopAndNeverGoesBelowZero) {
    K4RSkillVO& skill = career().skill;
    skill.leftFootExpNew = 2980;
    // 2980 + 50 would be 3030 and is cut to 3000. The second argument picks the foot, true for the
    // left.
    K4RExpUtil::addExp(50, true, true);
    EXPECT_EQ(skill.leftFootExpNew, 3000);
    EXPECT_EQ(K4RExpUtil::currentLevel(true), 100);
    EXPECT_EQ(saved().skill.leftFootExpNew, 3000);
    K4RExpUtil::addExp(-500, true, false);  // level 100: nothing changes
    EXPECT_EQ(skill.leftFootExpNew, 3000);
    skill.rightFootExpNew = 40;
    K4RExpUtil::addExp(-100, false, false);
    EXPECT_EQ(skill.rightFootExpNew, 0);
}

TEST_F(Wallet, StarPointsStayWithinTheirRangeAndGiveThePlayerLevel) {
    // Each pair lies on either side of a threshold: 400, 2500 and 5500 are the first points of
    // levels 1, 2 and 3.
    const std::pair<int, int> levels[] = {{0, 0},    {399, 0},  {400, 1}, {2499, 1},
                                          {2500, 2}, {5499, 2}, {5500, 3}};
    for (auto [points, level] : levels)
        EXPECT_EQ(K4RStarPointsUtil::levelOf(points), level) << points;
    career().starPoints = 7000;
    // Reading is what corrects the 7000: the getter cuts it to 6000 and writes that back, so it
    // has to run before the stored value is checked.
    EXPECT_EQ(K4RStarPointsUtil::starPoints(), 6000);
    EXPECT_EQ(career().starPoints, 6000);
    // Adding the largest int to 6000 must end at the upper limit and not overflow.
    K4RStarPointsUtil::updateStarPoint(kMax, false);
    EXPECT_EQ(K4RStarPointsUtil::starPoints(), 6000);
    K4RStarPointsUtil::updateStarPoint(-7000, true);
    EXPECT_EQ(saved().starPoints, 0);
    // The floor of the league by its difficulty: the second league is 2, the top one 3.
    EXPECT_EQ(K4RStarPointsUtil::minPoints(), 400);
    career().leagueIndex = "10000_1";
    // The floor is the first point of the level one below the difficulty: difficulty 2 gives 400,
    // difficulty 3 gives 2500.
    EXPECT_EQ(K4RStarPointsUtil::minPoints(), 2500);
    K4RGlobalCookie::clearCurrentLeagueData();
    EXPECT_EQ(K4RStarPointsUtil::starPoints(), 0);
}

}  // namespace
