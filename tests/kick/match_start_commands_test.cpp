// The match-start commands: each sets the kick's statics, makes its match or run, drops the cached kick
// layouts and loads "KickScene".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KickFlowTest.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RSideModeRuns.h"
#include "kick/InitMatchCommands.h"
#include "platform/DataFolder.h"
#include "support/TestSupport.h"

namespace {

// One row of the command table. The call is a std::function because some rows capture the fixture
// and the items, while others capture nothing.
struct CommandCase {
    const char* what;
    std::function<void()> run;
    KickGameMode mode;
    bool careerMatch;   // a current K4RLeagueMatch afterwards
    const char* event;  // the analytics event sent, or ""
};

class MatchStartCommands : public KickFlowTest {
protected:
    // Returns a value, so it cannot use ASSERT, which needs a void function. A missing fixture is
    // recorded as a failure and an empty one is returned, so the caller does not read an empty
    // optional.
    K4RAgainstVO fixture() {
        startCareer(5);
        std::optional<K4RAgainstVO> next = sim().getNextEnableMatch(true);
        EXPECT_TRUE(next.has_value());
        return next.value_or(K4RAgainstVO{});
    }
    // Returns the whole log, including what earlier commands wrote, so a search shows that an
    // event was sent at some point, not that it came last.
    std::string analytics() const {
        return platform::test::readFile(platform::DataFolder::path("/analytics.log"));
    }
};

TEST_F(MatchStartCommands, EachSetsTheKicksStaticsItsMatchAndLoadsTheKickScene) {
    const K4RAgainstVO f = fixture();
    std::vector<ItemVO> items(1);
    items[0].id = 7;
    // The lambdas capture the fixture and the items by reference, so both must outlive this table.
    const CommandCase cases[] = {
        {"league", [&] { InitLeagueMatchCommand().excute(f, items); }, KickGameMode::LEAGUE, true, ""},
        {"event", [&] { InitEventMatchCommand().excute(f, items); }, KickGameMode::EVENTS, true, ""},
        {"free-kick challenge", [&] { InitFreeKickMatchCommand().excute(f, items); }, KickGameMode::FREE_KICK,
         true, ""},
        {"training", [] { InitTrainingMatchCommand().excute(4); }, KickGameMode::TRAINING, false, ""},
        {"coin kick", [] { InitCoinKickMatchCommand().excute(); }, KickGameMode::COIN_KICK, false,
         "InitCoinKickMatch"},
        {"dart kick", [] { InitDartKickMatchCommand().excute(); }, KickGameMode::DART_KICK, false,
         "InitDartKickMatch"},
    };
    for (const CommandCase& c : cases) {
        // Each row starts from the opposite of what it expects: a league match exists, another
        // scene is active and the replay flag is set. The rows without a career match thus prove
        // that the old one is dropped.
        InitLeagueMatchCommand().excute(f, {});  // a career match in progress before
        world->loadScene("Empty");
        world->step();
        KickSession::isReplay = true;
        c.run();
        world->step();
        EXPECT_EQ(world->activeScene(), SceneNames::KICK_SCENE) << c.what;
        EXPECT_FALSE(KickSession::isReplay) << c.what;
        EXPECT_EQ(KickSession::mode, c.mode) << c.what;
        EXPECT_EQ(K4RLeagueMatch::instance() != nullptr, c.careerMatch) << c.what;
        // An empty event name starts with the terminating zero, so rows without an event skip the
        // log.
        if (*c.event) {
            EXPECT_NE(analytics().find(c.event), std::string::npos) << c.what;
        }
        // The kick is a new one: the layout cached before the command is gone.
        KickLevelData* before = LevelDataGenerator::data();
        ASSERT_NE(before, nullptr) << c.what;
        // The cached layout is marked with level 999 and the command is run again. If the cache
        // survived, data() would hand back the marked layout.
        before->level = 999;
        c.run();
        // The layout is fetched anew, because the pointer taken before the command may no longer
        // be valid.
        EXPECT_NE(LevelDataGenerator::data()->level, 999) << c.what;
    }
}

TEST_F(MatchStartCommands, ACareerMatchTakesTheFixtureAndItemsWithItsWinCondition) {
    const K4RAgainstVO f = fixture();
    std::vector<ItemVO> items(1);
    items[0].id = 3;
    InitLeagueMatchCommand().excute(f, items);
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    ASSERT_NE(match, nullptr);
    // Team, items and win condition are checked on the match itself, since the kick reads them
    // from there.
    EXPECT_EQ(match->againstVO, f);
    EXPECT_EQ(match->items, items);
    EXPECT_GT(match->winData.totalChances, 0);
}

TEST_F(MatchStartCommands, TheRunsAreNewAndTheTutorialLeavesTheMatchAlone) {
    InitLeagueMatchCommand().excute(fixture(), {});
    // The pointer is kept to compare identity: after the tutorial command it must be the same
    // match object, not an equal new one.
    K4RLeagueMatch* match = K4RLeagueMatch::instance();
    // Set to true first, so that the false found below must come from the command.
    KickSession::canUseForceLevel = true;
    InitTutoMatchCommand().excute();
    EXPECT_EQ(K4RLeagueMatch::instance(), match);
    EXPECT_EQ(KickSession::mode, KickGameMode::TUTO);
    EXPECT_EQ(KickSession::level(), InitTutoMatchCommand::FIRST_LEVEL);
    EXPECT_FALSE(KickSession::canUseForceLevel);
    EXPECT_NE(analytics().find("tuto_start"), std::string::npos);

    InitTrainingMatchCommand().excute(12);
    ASSERT_NE(K4RTraningMatch::instance(), nullptr);
    EXPECT_EQ(K4RTraningMatch::instance()->level, 12);
    EXPECT_EQ(K4RTraningMatch::instance()->totalChances, 3);
    InitCoinKickMatchCommand().excute();
    // Two chances are marked as used, so the zero after the second start shows a new run and not
    // the old one carried on.
    K4RKickCoinMatch::instance()->usedChances = 2;
    InitCoinKickMatchCommand().excute();
    EXPECT_EQ(K4RKickCoinMatch::instance()->usedChances, 0);
    EXPECT_EQ(K4RKickCoinMatch::instance()->totalChances, 5);
    InitDartKickMatchCommand().excute();
    EXPECT_EQ(K4RKickDartMatch::instance()->totalChances, 10);
    // The tutorial left the league match in place, so it was the runs started after it that
    // cleared it.
    EXPECT_EQ(K4RLeagueMatch::instance(), nullptr);
}

}  // namespace
