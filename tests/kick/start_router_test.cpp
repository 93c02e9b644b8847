// The start-up router: one table from what is saved to the route taken, and the routes as the game runs
// them, from "InitScene" to the screen or scene they lead to.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "KickFlowTest.h"
#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/GMTTimer.h"
#include "career/K4RGlobalCookie.h"
#include "career/config/K4RNationConfProxy.h"
#include "core/GameConfig.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "kick/InitScene.h"
#include "support/TestSupport.h"
#include "ui/career/ChooseFirstClubView.h"
#include "ui/career/ChooseNationView.h"
#include "ui/career/LoginGPlayView.h"
#include "ui/tutorial/FirstKickDoneView.h"

namespace {

// One row of the table: the facts are filled in by position, in the order given above the rows,
// and the text is printed when the row fails.
struct RouteCase {
    const char* what;
    StartFacts facts;
    StartRoute route;
};

// The rows pin down the order of precedence. A remembered career comes first, then the slots
// unless a new career was asked for, then the first run while the first kick isn't done. After
// that, a finished tutorial leads to the club, by way of the nation if it is 0. An unfinished
// tutorial asks for the nation even when one is saved, as the last row does with nation 5.
TEST(StartRouteTable, TheFirstRouteThatAppliesIsTaken) {
    using R = StartRoute;
    // remembered, slots, new career, first kick done, tutorial done, nation
    const RouteCase cases[] = {
        {"a readable remembered career wins over all", {true, true, true, false, false, 0}, R::LEAGUE_SCENE},
        {"an unreadable remembered file falls through to the slots",
         {false, true, false, true, true, 3},
         R::SLOTS_SCENE},
        {"slots before the first run", {false, true, false, false, false, 0}, R::SLOTS_SCENE},
        {"the new-career button skips the slots", {false, true, true, true, false, 0}, R::NATION_THEN_TUTO},
        {"the first run even when the tutorial is done", {false, false, false, false, true, 3}, R::FIRST_RUN},
        {"the new-career button skips the slots, not the first run",
         {false, true, true, false, true, 3},
         R::FIRST_RUN},
        {"tutorial done, nation saved", {false, false, false, true, true, 3}, R::FIRST_CLUB},
        {"tutorial done, no nation", {false, false, false, true, true, 0}, R::NATION_THEN_FIRST_CLUB},
        {"nothing yet but the first run", {false, false, false, true, false, 5}, R::NATION_THEN_TUTO},
    };
    for (const RouteCase& c : cases)
        EXPECT_EQ(startRoute(c.facts), c.route) << c.what;
}

class StartRouter : public KickFlowTest {
protected:
    // Cookies, careers and session flags must be set before this call, since the route is taken
    // within its two frames. A test may call it again to route afresh from what has been saved
    // meanwhile.
    void start() {
        world->loadScene(SceneNames::INIT_SCENE);
        world->runFrames(2);
    }
    const std::string& scene() const { return world->activeScene(); }
};

TEST_F(StartRouter, ReadsTheRememberedCareerAndTheSlotsFromTheirFiles) {
    startCareer(5);
    EXPECT_TRUE(StartFacts::read().rememberedCareer);
    EXPECT_TRUE(StartFacts::read().slotHasData);
    // A remembered name whose file is gone is no career; the slot of the real one still holds it.
    K4RGlobalCookie::setLastUsedDataName("NEW_DATA3");
    EXPECT_FALSE(StartFacts::read().rememberedCareer);
    EXPECT_TRUE(StartFacts::read().slotHasData);
    // Now the file exists but can't be read as a career, so finding a file under the remembered
    // name is not enough.
    platform::test::writeFile(file("/leaguedata/NEW_DATA3"), "not a career");
    EXPECT_FALSE(StartFacts::read().rememberedCareer);

    // The facts just read decide the route: no readable remembered career, but a slot with data,
    // so the player picks from the slots.
    Cookie::setIsFirstKickDone(true);
    start();
    EXPECT_EQ(scene(), SceneNames::SLOTS_SCENE);
}

TEST_F(StartRouter, SetsTheRunsTimingThenGoesToTheRememberedCareer) {
    startCareer(5);
    // Both values differ from the expected ones on purpose, so the checks below pass only if the
    // start-up sets them itself.
    engine::Time::setTimeScale(0.1f);
    engine::Time::setTargetFrameRate(15);
    start();
    EXPECT_EQ(scene(), SceneNames::LEAGUE_SCENE);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Time::targetFrameRate(), GameConfig::FRAME_RATE);
    EXPECT_EQ(engine::Screen::sleepTimeout(), InitScene::SLEEP_TIMEOUT);
}

// However often the start-up runs, the hub has one server clock.
TEST_F(StartRouter, TheServerClockIsOneAcrossStarts) {
    startCareer(5);
    start();
    // The second start comes while the first one's clock may still be alive, which is when a
    // duplicate would appear.
    start();
    EXPECT_EQ(world->findObjectsOfType<GMTTimer>().size(), 1u);
}

TEST_F(StartRouter, AFirstRunPlaysTheBuiltInReplayThenChoosesTheNationAndPlaysTheTutorial) {
    start();
    // The flag is already set when the replay has yet to play. That is why the next pass through
    // "InitScene" goes on to the nation instead of playing the first kick again.
    EXPECT_TRUE(Cookie::isFirstKickDone());
    // The built-in replay is parsed on a worker, then played as the first kick.
    for (int i = 0; i < 20000 && scene() != SceneNames::KICK_SCENE; ++i) {
        // The worker runs in real time while the world's steps take almost none, so each step is
        // followed by a short sleep. The limit of 20000 steps gives the parsing at least 4 seconds
        // before the test fails.
        world->step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_EQ(scene(), SceneNames::KICK_SCENE);
    EXPECT_EQ(KickSession::mode, KickGameMode::FIRST_KICK);
    EXPECT_TRUE(KickSession::isReplay);
    for (int i = 0; i < 2000 && !find<FirstKickDoneView>(); ++i)
        world->step();
    ASSERT_NE(find<FirstKickDoneView>(), nullptr);
    // The done view goes on by itself: "InitScene" again, routed again.
    seconds(FirstKickDoneView::DONE_AFTER + 0.1f);
    for (int i = 0; i < 10 && !find<ChooseNationView>(); ++i)
        world->step();
    EXPECT_EQ(scene(), SceneNames::INIT_SCENE);
    ChooseNationView* nations = find<ChooseNationView>();
    ASSERT_NE(nations, nullptr);
    // Taken from the loaded configuration, so the id is sure to exist there.
    const int nation = K4RNationConfProxy::instance().getNationList().back()->id;
    nations->onChooseNation(nation);
    EXPECT_EQ(Cookie::nation(), nation);
    // The login view is looked for one step after the choice, not in the same call.
    world->step();
    ASSERT_NE(find<LoginGPlayView>(), nullptr);
    find<LoginGPlayView>()->onClose();  // not now
    // Stops 0.1 s short of the two delays added together, so the scene must not have changed yet.
    // The 0.2 s that follow end 0.1 s past that point, and the tutorial kick must have begun.
    seconds(LoginGPlayView::CALLBACK_AFTER + InitScene::TUTO_DELAY - 0.1f);
    EXPECT_EQ(scene(), SceneNames::INIT_SCENE);
    seconds(0.2f);
    EXPECT_EQ(scene(), SceneNames::KICK_SCENE);
    EXPECT_EQ(KickSession::mode, KickGameMode::TUTO);
    EXPECT_EQ(KickSession::level(), 100);
}

TEST_F(StartRouter, ANewCareerAfterTheTutorialChoosesTheClubAndTheHubCreatesIt) {
    Cookie::setIsFirstKickDone(true);
    Cookie::setIsTutoDone(true);
    // The slot chosen here is where the finished career must turn up at the end of the test.
    Cookie::setCurrentSlotIndex(1);
    Cookie::setNation(0);
    start();
    ChooseNationView* nations = find<ChooseNationView>();
    ASSERT_NE(nations, nullptr);
    // The club chooser must wait: with nation 0 saved, the nation is asked for first.
    EXPECT_EQ(find<ChooseFirstClubView>(), nullptr);
    nations->onChooseNation(10000);
    world->step();
    find<LoginGPlayView>()->onClose();
    seconds(LoginGPlayView::CALLBACK_AFTER + 0.05f);
    ChooseFirstClubView* clubs = find<ChooseFirstClubView>();
    ASSERT_NE(clubs, nullptr);
    // The chooser gets one step before its list of clubs is read.
    world->step();
    ASSERT_FALSE(clubs->res.empty());
    // The club comes from the list on offer, so the choice is one the player could make.
    const int club = clubs->res.front()->teamID;
    clubs->onChooseClub(club, "Ada");
    seconds(ChooseFirstClubView::HUB_AFTER + 0.05f);
    EXPECT_EQ(scene(), SceneNames::LEAGUE_SCENE);
    // Choosing the club only leads to the hub. The career itself is there once the hub's scene has
    // loaded, with the chosen club and saved in slot 1.
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData()->myClub, club);
    EXPECT_TRUE(K4RGlobalCookie::haveDataInSlot(1));
    EXPECT_EQ(KickSession::mode, KickGameMode::LEAGUE);
}

TEST_F(StartRouter, WithASavedNationTheClubChooserOpensAtOnce) {
    Cookie::setIsFirstKickDone(true);
    Cookie::setIsTutoDone(true);
    Cookie::setNation(10000);
    start();
    EXPECT_EQ(find<ChooseNationView>(), nullptr);
    ASSERT_NE(find<ChooseFirstClubView>(), nullptr);
    // The saved nation is handed to the new career's session without the chooser being opened.
    EXPECT_EQ(CreateLeagueSession::nation, 10000);
}

TEST_F(StartRouter, TheSlotScreensNewCareerSkipsTheSlotsOnTheWayBack) {
    startCareer(5);
    Cookie::setIsFirstKickDone(true);
    K4RGlobalCookie::setLastUsedDataName("");
    start();
    ASSERT_EQ(scene(), SceneNames::SLOTS_SCENE);
    // The slot still has data, so without this flag the second start would end at the slots again.
    // With the first kick done and the tutorial not, the route goes to the nation chooser.
    CreateLeagueSession::isNewLeague = true;
    Cookie::setIsTutoDone(false);
    start();
    EXPECT_NE(find<ChooseNationView>(), nullptr);
}

}  // namespace
