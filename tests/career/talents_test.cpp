// The talents' unlock rules over a small career, their records and events, and the match items' flags.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SeasonFixture.h"
#include "career/BuffUtil.h"
#include "career/K4REnergyControler.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RHistoryCookie.h"
#include "career/TalentsUtil.h"
#include "engine/core/World.h"

namespace {

constexpr int kStar5Bronze = 40;  // a star-5 club of a difficulty-1 league
constexpr int kStar10Crown = 1;   // a star-10 club of a difficulty-3 league

// Turns the enumerator into the plain int that the rules, the events and the saved records use.
int id(TalentsID t) {
    return static_cast<int>(t);
}

class Talents : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        startCareer(kStar5Bronze);
        // Season 2 lifts the first-season block and by itself meets the rule of MORE_ENERGY, which
        // the tests below count on.
        career().season = 2;
        session = K4RGlobalSession::instance();
        // Both listeners write into members, so a test can check which ids were told, in what
        // order and how often.
        session->onTalentUnlock.add([this](int t) { unlocked.push_back(t); });
        session->onTalentObtained.add([this](int t) { obtained.push_back(t); });
    }
    void TearDown() override {
        // The controller goes first, then the world takes one more step while the base fixture's
        // state still stands. This also runs after tests that never started the controller.
        K4REnergyControler::destroy();
        world_.step();
        SeasonFixture::TearDown();
    }
    // Builds a finished season without setting goals; a test that needs some sets them on the
    // result.
    K4RHistroyVO pastSeason(int team, const char* league) {
        K4RHistroyVO h;
        h.team = team;
        h.leagueIndex = league;
        h.season = 0;
        return h;
    }

    // As a member, the world exists before SetUp asks for the session and lasts until after
    // TearDown.
    engine::World world_;
    K4RGlobalSession* session = nullptr;
    std::vector<int> unlocked;
    std::vector<int> obtained;
};

// The rule reads nothing but the facts handed to it, so this test needs no career, tables or
// fixture.
TEST(TalentRules, EachTalentHasItsOwnThreshold) {
    struct Case {
        TalentsID talent;
        TalentUnlockFacts below;
        TalentUnlockFacts at;
    };
    // Sets the given field and leaves the others at their defaults, so an unlock can come from
    // that field alone.
    auto facts = [](auto set) {
        TalentUnlockFacts f;
        set(f);
        return f;
    };
    // The two facts of a case lie on either side of a threshold, and the threshold itself unlocks:
    // 299 goals are too few for BULLET_TIME, 300 are enough. DIRBBLE_EXPERT reads the same count
    // but asks for 200. A next training level of 21 means twenty levels are finished.
    const Case cases[] = {
        {TalentsID::BULLET_TIME, facts([](auto& f) { f.totalGoals = 299; }),
         facts([](auto& f) { f.totalGoals = 300; })},
        {TalentsID::FREE_REWIND, facts([](auto&) {}),
         facts([](auto& f) { f.joinedLeagueOfDifficulty3 = true; })},
        {TalentsID::BETTER_TRAINING, facts([](auto& f) { f.nextTrainingLevel = 20; }),
         facts([](auto& f) { f.nextTrainingLevel = 21; })},
        {TalentsID::PASS_GET_COINS, facts([](auto& f) { f.totalAssists = 199; }),
         facts([](auto& f) { f.totalAssists = 200; })},
        {TalentsID::BALL_DROP, facts([](auto& f) { f.freeKickLevel = 9; }),
         facts([](auto& f) { f.freeKickLevel = 10; })},
        {TalentsID::NEIGOTIATE_EXPERT, facts([](auto&) {}),
         facts([](auto& f) { f.joinedClubOfStar6 = true; })},
        {TalentsID::MORE_ENERGY, facts([](auto& f) { f.season = 1; }), facts([](auto& f) { f.season = 2; })},
        {TalentsID::DIRBBLE_EXPERT, facts([](auto& f) { f.totalGoals = 199; }),
         facts([](auto& f) { f.totalGoals = 200; })},
        {TalentsID::FASTER, facts([](auto& f) { f.starLevel = 1; }), facts([](auto& f) { f.starLevel = 2; })},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(TalentsUtil::unlockedBy(id(c.talent), c.below)) << id(c.talent);
        EXPECT_TRUE(TalentsUtil::unlockedBy(id(c.talent), c.at)) << id(c.talent);
    }
    // An id without a rule of its own is always unlocked.
    EXPECT_TRUE(TalentsUtil::unlockedBy(42, TalentUnlockFacts{}));
}

TEST_F(Talents, NothingUnlocksInTheFirstSeasonWhateverTheCareerDid) {
    // The career numbers below are all past their thresholds (400 goals for 300, 300 assists for
    // 200, level 12 for 10), so only the season can hold the talents back.
    career().season = 0;
    career().goals = 400;
    career().assists = 300;
    career().freeKickLevel = 12;
    EXPECT_TRUE(TalentsUtil::getAllNewUnlockedTalent().empty());
    EXPECT_FALSE(TalentsUtil::isUnlocked(id(TalentsID::BULLET_TIME)));
    // unlockTalent checks the rule itself and does not rely on the caller having asked first.
    TalentsUtil::unlockTalent(id(TalentsID::BULLET_TIME), false);
    EXPECT_TRUE(career().talents.empty());
    EXPECT_TRUE(unlocked.empty());
}

TEST_F(Talents, TheCareersOwnRecordAndHistoryUnlockInConfigurationOrder) {
    // Season 2 unlocks the extra energy; 210 goals the dribble; 10 free-kick levels the ball drop.
    career().goals = 210;
    career().freeKickLevel = 10;
    // Vector equality also checks the order. 210 goals pass the 200 of the dribble but not the 300
    // of BULLET_TIME, which therefore stays out.
    EXPECT_EQ(TalentsUtil::getAllNewUnlockedTalent(),
              (std::vector<int>{id(TalentsID::BALL_DROP), id(TalentsID::MORE_ENERGY),
                                id(TalentsID::DIRBBLE_EXPERT)}));
    // A past season at a star-10 club in a top league adds the free rewind and the negotiator.
    ASSERT_TRUE(K4RHistoryCookie::setHistory(career().saveSlotID, {pastSeason(kStar10Crown, "10000_1")}));
    EXPECT_EQ(TalentsUtil::getAllNewUnlockedTalent(),
              (std::vector<int>{id(TalentsID::FREE_REWIND), id(TalentsID::BALL_DROP),
                                id(TalentsID::NEIGOTIATE_EXPERT), id(TalentsID::MORE_ENERGY),
                                id(TalentsID::DIRBBLE_EXPERT)}));
    // Goals of past seasons count with this one's.
    K4RHistroyVO scoring = pastSeason(kStar5Bronze, "10000_3");
    // 210 + 95 = 305 goals pass the 300 of BULLET_TIME. The history set here replaces the one
    // before, so the top league is gone and FREE_REWIND is no longer due: new unlocks are worked
    // out afresh on each call, not remembered.
    scoring.goals = 95;
    ASSERT_TRUE(K4RHistoryCookie::setHistory(career().saveSlotID, {scoring}));
    EXPECT_TRUE(TalentsUtil::isNewUnlocked(id(TalentsID::BULLET_TIME)));
    EXPECT_FALSE(TalentsUtil::isNewUnlocked(id(TalentsID::FREE_REWIND)));
}

TEST_F(Talents, AnUnlockIsRecordedOnceToldAndKeptWhenTheRuleNoLongerHolds) {
    career().goals = 210;
    const int dribble = id(TalentsID::DIRBBLE_EXPERT);
    TalentsUtil::unlockTalent(dribble, true);
    ASSERT_TRUE(TalentsUtil::getTalentStatus(dribble));
    EXPECT_TRUE(TalentsUtil::isUnlockedButNotObtained(dribble));
    EXPECT_FALSE(TalentsUtil::isObtained(dribble));
    EXPECT_EQ(unlocked, std::vector<int>{dribble});
    const std::optional<K4RGlobalStatusVO> saved = K4RGlobalCookie::getData("NEW_DATA1");
    ASSERT_TRUE(saved);
    // The false in the record means unlocked but not yet obtained.
    EXPECT_EQ(saved->talents, (std::vector<K4RTalentStatusVO>{{dribble, false}}));
    // Unlocking again adds nothing and says nothing.
    TalentsUtil::unlockTalent(dribble, false);
    EXPECT_EQ(career().talents.size(), 1u);
    EXPECT_EQ(unlocked.size(), 1u);
    // The rule lapses: the talent stays unlocked, but is no longer new.
    career().goals = 0;
    // With 0 goals the rule would now say no, so this answer can only come from the record.
    EXPECT_TRUE(TalentsUtil::isUnlocked(dribble));
    EXPECT_FALSE(TalentsUtil::isNewUnlocked(dribble));
    // A locked talent is not unlocked by asking.
    TalentsUtil::unlockTalent(id(TalentsID::BULLET_TIME), false);
    EXPECT_FALSE(TalentsUtil::getTalentStatus(id(TalentsID::BULLET_TIME)));
}

TEST_F(Talents, ObtainingNeedsAnUnlockAndGrantsItsRewardOnce) {
    K4REnergyControler::init();
    // The controller gets its first frames before the energy is set, so its start is over when the
    // 5 is written that the sums below build on.
    world_.runFrames(2);
    career().energy = 5;
    const int energy = id(TalentsID::MORE_ENERGY);
    // Locked: nothing changes, nothing is told.
    TalentsUtil::obtainTalent(energy, false);
    // Season 2 already meets the rule, but no unlock has been recorded. Obtaining goes by the
    // record, so the talent still counts as locked.
    EXPECT_FALSE(TalentsUtil::getTalentStatus(energy));
    EXPECT_TRUE(obtained.empty());
    EXPECT_EQ(career().energy, 5);

    TalentsUtil::unlockTalent(energy, false);
    TalentsUtil::obtainTalent(energy, true);
    EXPECT_TRUE(TalentsUtil::isObtained(TalentsID::MORE_ENERGY));
    EXPECT_FALSE(TalentsUtil::isUnlockedButNotObtained(energy));
    EXPECT_EQ(obtained, std::vector<int>{energy});
    // The reward is eight points: 5 + 8 = 13.
    EXPECT_EQ(career().energy, 13);
    // The second purchase of the same talent is no purchase: no event, no second eight points.
    TalentsUtil::obtainTalent(TalentsID::MORE_ENERGY, true);
    EXPECT_EQ(obtained.size(), 1u);
    EXPECT_EQ(career().energy, 13);
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1")->energy, 13);
}

TEST_F(Talents, WithoutACareerEveryQueryIsFalse) {
    K4RGlobalCookie::clearCurrentLeagueData();
    for (int t = 1; t <= 9; ++t) {
        EXPECT_FALSE(TalentsUtil::getTalentStatus(t));
        EXPECT_FALSE(TalentsUtil::isObtained(t));
        EXPECT_FALSE(TalentsUtil::isUnlockedButNotObtained(t));
        EXPECT_FALSE(TalentsUtil::isUnlocked(t));
        // Unlocking and obtaining are tried too, to show that without a career they change nothing
        // and raise no event.
        TalentsUtil::unlockTalent(t, true);
        TalentsUtil::obtainTalent(t, true);
    }
    EXPECT_TRUE(TalentsUtil::getAllNewUnlockedTalent().empty());
    EXPECT_TRUE(unlocked.empty() && obtained.empty());
}

TEST_F(Talents, LeaguesAndClubsOfTheHistoryCountByTheirConfiguration) {
    const std::vector<K4RHistroyVO> bronze = {pastSeason(kStar5Bronze, "10000_3")};
    const std::vector<K4RHistroyVO> both = {pastSeason(kStar5Bronze, "10000_3"),
                                            pastSeason(kStar10Crown, "10000_1")};
    // The number in a league id is not its difficulty: "10000_3" has difficulty 1 and "10000_1"
    // has difficulty 3. The rule has to look the league up in the configuration.
    EXPECT_FALSE(TalentsUtil::isJoinedLeague(3, bronze));
    EXPECT_TRUE(TalentsUtil::isJoinedLeague(1, bronze));
    EXPECT_TRUE(TalentsUtil::isJoinedLeague(3, both));
    EXPECT_FALSE(TalentsUtil::isJoinedClub(6, bronze));
    EXPECT_TRUE(TalentsUtil::isJoinedClub(6, both));
    // An unknown league or club counts for nothing.
    EXPECT_FALSE(TalentsUtil::isJoinedLeague(1, {pastSeason(999999, "nowhere")}));
    // Even a required star level of 0 is not met, so an unknown club is skipped rather than taken
    // for a club without stars.
    EXPECT_FALSE(TalentsUtil::isJoinedClub(0, {pastSeason(999999, "nowhere")}));
}

TEST_F(Talents, AMatchsItemsGiveTheirFlagsOnce) {
    struct Flag {
        bool ItemVO::*field;
        bool (*buff)();
    };
    // Pairs each item field with the query that must report it. The names differ for
    // addTransPoint, which addStarPoints reads.
    const Flag flags[] = {
        {&ItemVO::addPower, BuffUtil::addPower},       {&ItemVO::addTransPoint, BuffUtil::addStarPoints},
        {&ItemVO::addTeammate, BuffUtil::addTeammate}, {&ItemVO::coinKick, BuffUtil::coinKick},
        {&ItemVO::freeRevive, BuffUtil::freeRevive},   {&ItemVO::penalty, BuffUtil::isPenalty},
        {&ItemVO::aimLine, BuffUtil::isAimLine},
    };
    for (const Flag& f : flags) {
        // Clears the match left by the previous pass, whose items would otherwise still answer.
        K4RLeagueMatch::remove();
        EXPECT_FALSE(f.buff());  // no match in progress
        ItemVO item;
        item.*f.field = true;
        ItemVO plain;
        // The flagged item stands behind a plain one, so the search must look past the first, and
        // it comes twice to show that a duplicate changes nothing.
        K4RLeagueMatch::create(K4RAgainstVO{}, {plain, item, item}, 0);
        EXPECT_TRUE(f.buff());
        // Counts the other queries that answer true. Queries are told apart by function address,
        // and the count must stay 0, as an item raises no flag but its own.
        int others = 0;
        for (const Flag& g : flags)
            others += (g.buff != f.buff && g.buff()) ? 1 : 0;
        EXPECT_EQ(others, 0);
    }
}

}  // namespace
