/*
 * Checks which kit, number colour and shirt number a figure on the pitch gets. Kits depend on the
 * game mode, the match in progress and whether a replay runs; numbers depend on the mode, the
 * career record and the numbers the current KickSession has already given out. That state is
 * global, so the tests that depend on the mode set it themselves before asking. The clash and
 * colour rules are plain functions of kit ids and are tested without a world.
 */
#include <gtest/gtest.h>

#include <set>

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "career/KitAndSkinHelper.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "levelgen/LeagueMatchStart.h"

using engine::Color;

namespace {

// Number draws need a live KickSession, which keeps the used numbers, and a fixed seed to make
// them repeatable.
class KitAndSkin : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(17);
        world.createObject("KickSession")->addComponent<KickSession>();
    }
    // Stores a career that differs from a default record just in its shirt number.
    static void career(int myNumber) {
        K4RGlobalStatusVO record;
        record.myNumber = myNumber;
        K4RGlobalCookie::setCurrentLeagueData(record);
    }
    engine::World world;
};

// The replacement depends on the pair: at home in 7, an away 5 becomes 15 but an away 10 becomes
// 19. A kit outside the groups stays even against itself, as 13 against 13 shows.
TEST(KitClash, TheAwayKitIsReplacedOnlyWhenItsGroupClashesWithTheHomeKit) {
    struct Case {
        int home, away, expected;
    };
    const Case cases[] = {
        {16, 16, 2},  {1, 30, 2},         {25, 8, 2},    {16, 25, 25},  // 25 clashes at home, never away
        {2, 2, 16},   {101, 12, 16},      {28, 102, 16}, {3, 24, 16},  {14, 9, 16}, {4, 5, 15},
        {19, 18, 15}, {5, 7, 15},         {18, 4, 15},   {7, 5, 15},   {7, 18, 15}, {7, 10, 19},
        {7, 23, 19},  {10, 7, 19},        {23, 10, 19},  {6, 21, 19},  {21, 6, 19}, {13, 13, 13},
        {29, 29, 29}, {1001, 1002, 1002}, {16, 3, 3},    {4, 7, 7},    {6, 9, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KitAndSkinHelper::avoidNearColorKit(c.home, c.away), c.expected)
            << "home " << c.home << " away " << c.away;
}

TEST(KitClash, NumberColoursAreLightGreyGreyOrBlackByKit) {
    const Color light{0.8f, 0.8f, 0.8f, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    for (int kit : {1, 5, 15, 16, 17, 25, 30})
        EXPECT_EQ(KitAndSkinHelper::numberColorOfKit(kit), light) << kit;
    for (int kit : {6, 9, 10})
        EXPECT_EQ(KitAndSkinHelper::numberColorOfKit(kit), grey) << kit;
    // Ids from quite different ranges, 0 among them, get black.
    for (int kit : {2, 24, 29, 31, 101, 1001, 0})
        EXPECT_EQ(KitAndSkinHelper::numberColorOfKit(kit), Color::black) << kit;
}

// Kits: the match's in its modes, the training kits elsewhere, the recorded ones in a replay.
TEST_F(KitAndSkin, KitsComeFromTheMatchTheModeOrTheReplay) {
    KickSession::mode = KickGameMode::LEAGUE;
    // League mode alone is not enough: without a match the kit is the training one, as in the
    // training modes below.
    EXPECT_EQ(KitAndSkinHelper::getKit(true), 1002);  // no match in progress
    K4RLeagueMatch::create({}, {}, 0).init(MatchSetup{7, 10});
    for (KickGameMode mode : {KickGameMode::LEAGUE, KickGameMode::EVENTS, KickGameMode::FREE_KICK}) {
        KickSession::mode = mode;
        EXPECT_EQ(KitAndSkinHelper::getKit(true), 7);
        EXPECT_EQ(KitAndSkinHelper::getKit(false), 10);
        // The colour follows the kit just looked up: the away side wears 10, whose numbers are
        // grey.
        EXPECT_EQ(KitAndSkinHelper::getNumberColor(false), (Color{0.5f, 0.5f, 0.5f, 1}));
    }
    for (KickGameMode mode : {KickGameMode::TUTO, KickGameMode::DART_KICK, KickGameMode::COIN_KICK,
                              KickGameMode::TRAINING, KickGameMode::TEST_LEAGUE}) {
        KickSession::mode = mode;
        EXPECT_EQ(KitAndSkinHelper::getKit(true), 1002);
        EXPECT_EQ(KitAndSkinHelper::getKit(false), 1001);
    }
    // The match with kits 7 and 10 still exists and the mode is still a training one, so 21 and 22
    // can come from nothing but the recording.
    K4RReplayManager::data().kit1 = 21;
    K4RReplayManager::data().kit2 = 22;
    KickSession::isReplay = true;
    EXPECT_EQ(KitAndSkinHelper::getKit(true), 21);
    EXPECT_EQ(KitAndSkinHelper::getKit(false), 22);
}

// The match is set up with the kits the match screens chose, not kits of its own.
TEST_F(KitAndSkin, TheMatchTakesTheKitsTheScreensChose) {
    KitAndSkinHelper::tempMyKit = 21;
    // Away kit 6 clashes with home kit 21 and becomes 19, which the setup must take over
    // unchanged.
    KitAndSkinHelper::tempEnemeyKit = KitAndSkinHelper::avoidNearColorKit(21, 6);
    MatchSetup setup = LeagueMatchStart::currentSetup();
    EXPECT_EQ(setup.myKit, 21);
    EXPECT_EQ(setup.enemeyKit, 19);
    KitAndSkinHelper::resetStatics();
    EXPECT_EQ(LeagueMatchStart::currentSetup().myKit, KitAndSkinHelper::myKitDefault);
    EXPECT_EQ(LeagueMatchStart::currentSetup().enemeyKit, KitAndSkinHelper::enemeyKitDefault);
}

TEST_F(KitAndSkin, NumbersAreNineAndTenOutsideLeagueAndEventKicks) {
    // The career's number 5 must not show up in a coin kick, not even for the player himself.
    career(5);
    KickSession::mode = KickGameMode::COIN_KICK;
    EXPECT_EQ(KitAndSkinHelper::getNumber(true, true), 9);
    EXPECT_EQ(KitAndSkinHelper::getNumber(false, true), 9);
    EXPECT_EQ(KitAndSkinHelper::getNumber(false, false), 10);
    KickSession::mode = KickGameMode::LEAGUE;
    K4RGlobalCookie::clearCurrentLeagueData();
    EXPECT_EQ(KitAndSkinHelper::getNumber(false, true), 10);  // no career
}

// A whole side drawn: every number of its list once, the career's own never for a team-mate, then the
// last number for everyone after.
TEST_F(KitAndSkin, NumbersAreUniquePerSideUntilTheListRunsOut) {
    KickSession::mode = KickGameMode::LEAGUE;
    career(9);
    EXPECT_EQ(KitAndSkinHelper::getNumber(true, true), 9);
    std::set<int> mates;
    // One draw fewer than the list is long, because 9 is in it but reserved for the career's
    // player.
    for (std::size_t i = 0; i + 1 < KitAndSkinHelper::friendNumbers.size(); ++i)
        EXPECT_TRUE(mates.insert(KitAndSkinHelper::getNumber(false, true)).second);
    EXPECT_FALSE(mates.contains(9));
    EXPECT_EQ(mates.size(), KitAndSkinHelper::friendNumbers.size() - 1);
    EXPECT_EQ(KitAndSkinHelper::getNumber(false, true), 3);
    std::set<int> opponents;
    // Opponents may wear the career's number, so their side can use the whole list before it falls
    // back to 3.
    for (std::size_t i = 0; i < KitAndSkinHelper::enemeyNumbers.size(); ++i)
        opponents.insert(KitAndSkinHelper::getNumber(false, false));
    EXPECT_EQ(opponents.size(), KitAndSkinHelper::enemeyNumbers.size());
    EXPECT_EQ(KitAndSkinHelper::getNumber(false, false), 3);

    // The career's number is the last one left: a team-mate still never wears it.
    world.createObject("next")->addComponent<KickSession>();
    career(3);
    // The new session starts with its own used numbers; marking the whole list forces the fallback
    // at once. That would be 3, but the career now wears it, so the team-mate gets 4.
    for (int n : KitAndSkinHelper::friendNumbers)
        KickSession::instance()->usedFriendNumbers[n] = true;
    EXPECT_EQ(KitAndSkinHelper::getNumber(false, true), 4);
}

}  // namespace
