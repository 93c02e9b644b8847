// A new career from end to end in the game's own world, through its screens: the nation, the sign-in
// prompt, the tutorial's three kicks (each ended a goal by the referee), the first club and its contract,
// the hub; then league matches from the hub's play button, each with a chance lost (the revive ring runs
// out) and the others scored with scripted shots, through the kick-end screen, the result, the table and
// the player level screen back to the hub. Ending the game on the result screen, on the player level screen
// or on the title scene of the season's last match and starting it again finds the match's money and star
// points in the slot file exactly once.
#include <gtest/gtest.h>

#include <memory>

#include "career/Cookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RLeagueMatch.h"
#include "content/KickShot.h"
#include "content/ScriptedKickShot.h"
#include "kick/KickFlowTest.h"
#include "support/UiDriver.h"
#include "ui/career/ChooseFirstClubView.h"
#include "ui/career/ChooseNationView.h"
#include "ui/career/FirstContractView.h"
#include "ui/career/HistoryView.h"
#include "ui/career/LoginGPlayView.h"
#include "ui/career/TableView.h"
#include "ui/hub/LeagueMainView.h"
#include "ui/hub/NextMatchView.h"
#include "ui/match/KickEndView.h"
#include "ui/match/MatchResultView.h"
#include "ui/match/PlayerLevelView.h"
#include "ui/match/PrepareMatchView.h"
#include "ui/match/ReviveCDView.h"
#include "ui/tutorial/TutoAlert.h"

using engine::Vector3;

namespace {

class CareerRoad : public KickFlowTest {
protected:
    void SetUp() override {
        KickFlowTest::SetUp();
        LeagueMainView::startNum = 0;
        Cookie::setIsFirstKickDone(true);  // the first run's replay is its own test
        Cookie::setIsReviewd(true);
        driver = std::make_unique<ui_test::UiDriver>(*world);
    }
    void TearDown() override {
        driver.reset();
        KickFlowTest::TearDown();
    }

    bool waitFor(const std::function<bool()>& done, float maxSeconds = 20) {
        return runUntil(done, static_cast<int>(maxSeconds * kFps));
    }
    template <class T>
    T* waitForScreen(float maxSeconds = 20) {
        T* found = nullptr;
        waitFor([&] { return (found = find<T>()) != nullptr; }, maxSeconds);
        return found;
    }
    // The referee's end of a tutorial kick, as a goal.
    void tutorialGoal() {
        inPlay();
        session().setIsWin(true);
        referee().onGameOver(true);
    }

    void newCareerThroughItsScreens() {
        world->loadScene(SceneNames::INIT_SCENE);
        world->runFrames(3);
        ASSERT_NE(find<ChooseNationView>(), nullptr);
        seconds(0.6f);  // its entrance slide
        driver->click("ChooseNationView/Panel/scroll/viewport/content/NationRender");
        ASSERT_NE(waitForScreen<LoginGPlayView>(1), nullptr);
        seconds(0.6f);
        driver->click("LoginGPlayView/Panel/cancelBtn");
        ASSERT_TRUE(waitFor([&] { return KickSession::instance() != nullptr; }, 5)) << "no tutorial kick";
        EXPECT_EQ(KickSession::mode, KickGameMode::TUTO);
        for (int level = 100; level <= 102; ++level) {
            ASSERT_TRUE(waitFor([&] { return KickSession::instance() && KickSession::level() == level; }, 5));
            world->runFrames(3);
            tutorialGoal();
            if (level < 102) {
                ASSERT_TRUE(waitFor([&] { return KickSession::level() == level + 1; }, 10));
            }
        }
        TutoAlert* done = waitForScreen<TutoAlert>(5);
        ASSERT_NE(done, nullptr);
        EXPECT_TRUE(Cookie::isTutoDone());
        seconds(0.6f);
        driver->click("TutoAlert/Panel/closeBtn");
        ChooseFirstClubView* clubs = waitForScreen<ChooseFirstClubView>(5);
        ASSERT_NE(clubs, nullptr);
        world->runFrames(2);
        ASSERT_EQ(clubs->res.size(), 3u);
        club = clubs->res.front()->teamID;
        seconds(0.5f);
        driver->click("ChooseFirstClubView/Panel/list/ClubRender");
        ASSERT_NE(waitForScreen<FirstContractView>(1), nullptr);
        seconds(0.6f);
        driver->click("FirstContractView/Panel/name");
        driver->type("Ada Striker");
        driver->click("FirstContractView/Panel/signBtn");
        ASSERT_TRUE(waitFor([&] { return find<LeagueMainView>() != nullptr; }, 3));
        world->runFrames(2);
    }

    // The match's news page, when the picker has news for it.
    void readNews() {
        if (!waitForScreen<NewsView>(1)) return;
        seconds(NewsView::CONTINUE_DELAY + NewsView::CONTINUE_FADE + 0.1f);
        driver->click("NewsView/Panel/continueBtn");
    }

    // Plays the next league fixture from the hub's play button to its result screen (null on the title
    // scene): a miss that the revive ring lets run out, then scripted goals.
    MatchResultView* playToResult() {
        LevelDataGenerator::force(KickShot::levelData());
        seconds(0.8f);  // the hub's entrance
        driver->click("LeagueMainView/pages/NextMatchView/noramlView/nextMatchBtn");
        // Match preparation: kick-off spends the energy and starts the match 1.35 s later.
        if (!waitForScreen<PrepareMatchView>(2)) {
            ADD_FAILURE() << "no match preparation";
            return nullptr;
        }
        seconds(0.2f);
        driver->click("PrepareMatchView/Panel/kickBtn");
        bool first = true;
        for (int kick = 0; kick < 12; ++kick) {
            if (!waitFor([&] { return KickSession::instance() && !session().isEnd; }, 5)) {
                ADD_FAILURE() << "kick " << kick << ": no kick scene (" << world->activeScene() << ")";
                return nullptr;
            }
            world->runFrames(3);
            // The first chance is lost before the shot (the referee's call); the others go in where this free
            // kick always scores.
            if (first) {
                inPlay();
                session().setIsLose(true);
                referee().onGameOver(false);
            } else {
                ScriptedKickShot::takeShot(ScriptedKickShot::TARGET, ScriptedKickShot::POWER,
                                           ScriptedKickShot::TOUCH);
            }
            if (!waitFor([&] { return session().isEnd; }, 15)) {
                ADD_FAILURE() << "kick " << kick << ": the referee did not end it";
                return nullptr;
            }
            if (first) {
                ReviveCDView* revive = waitForScreen<ReviveCDView>(3);
                EXPECT_NE(revive, nullptr) << "a miss offers the revive";
                sawRevive = revive != nullptr;
            }
            first = false;
            if (!waitFor([&] { return find<KickEndView>() || find<MatchResultView>(); }, 15)) {
                ADD_FAILURE() << "kick " << kick << ": no end screen";
                return nullptr;
            }
            if (MatchResultView* result = find<MatchResultView>()) return result;
            LevelDataGenerator::force(KickShot::levelData());
            find<KickEndView>()->onContinue();
            if (waitFor([&] { return find<MatchResultView>() || onTitleScene(); }, 0.5f))
                return find<MatchResultView>();
        }
        ADD_FAILURE() << "the match did not end";
        return nullptr;
    }
    bool onTitleScene() const { return world->activeScene() == SceneNames::CHAMPION_SCENE; }

    // The game ends and starts again: a new world over the same data folder, through the router.
    void restart() {
        driver.reset();
        world.reset();
        resetKick();
        K4RLeagueMatch::remove();
        K4RGlobalCookie::reset();
        reopenSettings();
        LeagueMainView::startNum = 0;
        world = std::make_unique<engine::World>();
        world->addSystem(std::make_unique<engine::PhysicsWorld>(*world));
        registerScenes(*world);
        world->sceneLoaded().add([this](const std::string& name) { loads.push_back(name); });
        driver = std::make_unique<ui_test::UiDriver>(*world);
        world->loadScene(SceneNames::INIT_SCENE);
        ASSERT_TRUE(waitFor([&] { return find<LeagueMainView>() != nullptr; }, 3));
        world->runFrames(2);
    }

    static K4RGlobalStatusVO onDisk() {
        return K4RGlobalCookie::getData("NEW_DATA1").value_or(K4RGlobalStatusVO{});
    }

    std::unique_ptr<ui_test::UiDriver> driver;
    int club = 0;
    bool sawRevive = false;
};

TEST_F(CareerRoad, ANewCareerPlaysItsFirstMatchesThroughEveryScreenAndPaysEachOnce) {
    newCareerThroughItsScreens();
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(career().myClub, club);
    EXPECT_EQ(career().playerName, "Ada Striker");
    EXPECT_EQ(K4RGlobalCookie::lastUsedDataName(), "NEW_DATA1");
    const K4RGlobalStatusVO start = onDisk();
    EXPECT_EQ(start.round, 1);

    // The first match, all the way back to the hub.
    MatchResultView* result = playToResult();
    ASSERT_NE(result, nullptr) << "the match did not reach its result";
    EXPECT_TRUE(sawRevive);
    const int paid = result->paidMoney;
    EXPECT_GT(paid, 0);
    const K4RGlobalStatusVO afterFirst = onDisk();
    EXPECT_EQ(afterFirst.round, 2) << "booked and saved when the result opens";
    EXPECT_EQ(afterFirst.coin, start.coin + paid);
    seconds(1);
    result->onContinie();
    TableView* table = waitForScreen<TableView>(3);
    ASSERT_NE(table, nullptr) << "a league match goes through its table";
    seconds(0.8f);
    driver->click("TableView/Panel/continueBtn");
    readNews();
    PlayerLevelView* level = waitForScreen<PlayerLevelView>(3);
    if (level) {
        seconds(PlayerLevelView::BAR_DELAY + PlayerLevelView::BAR_TIME + 0.2f);
        driver->click("PlayerLevelView/Panel/btnPart/btn");
    }
    ASSERT_TRUE(
        waitFor([&] { return find<LeagueMainView>() != nullptr && find<NextMatchView>() != nullptr; }, 3))
        << "back to the hub";
    world->runFrames(2);
    EXPECT_EQ(onDisk().coin, afterFirst.coin) << "nothing more paid on the way back";
    EXPECT_EQ(onDisk().starPoints, afterFirst.starPoints);

    // The second match: the game ends on its result screen.
    result = playToResult();
    ASSERT_NE(result, nullptr);
    const K4RGlobalStatusVO afterSecond = onDisk();
    EXPECT_EQ(afterSecond.round, 3);
    EXPECT_EQ(afterSecond.coin, afterFirst.coin + result->paidMoney);
    restart();
    EXPECT_EQ(onDisk().coin, afterSecond.coin);
    EXPECT_EQ(onDisk().starPoints, afterSecond.starPoints);
    EXPECT_EQ(onDisk().round, 3);
    EXPECT_EQ(onDisk().playedTotalLeagueMatchs, 2);

    // The third: the game ends on the player level screen.
    result = playToResult();
    ASSERT_NE(result, nullptr);
    const K4RGlobalStatusVO afterThird = onDisk();
    seconds(1);
    result->onContinie();
    ASSERT_NE(waitForScreen<TableView>(3), nullptr);
    seconds(0.8f);
    driver->click("TableView/Panel/continueBtn");
    readNews();
    waitForScreen<PlayerLevelView>(3);
    restart();
    EXPECT_EQ(onDisk().coin, afterThird.coin);
    EXPECT_EQ(onDisk().starPoints, afterThird.starPoints);
    EXPECT_EQ(onDisk().round, 4);
    EXPECT_EQ(onDisk().playedTotalLeagueMatchs, 3);

    // The season's last match wins the title: the game ends on the title scene.
    K4RGlobalStatusVO& c = career();
    c.round = K4RGlobalSim::instance().totalLeagueRounds();
    for (K4RTeamStatusVO& row : c.leagueTeamsStatus)
        if (row.teamID == c.myClub) row.win += 40;  // top of the table, whatever the result
    c.leagueCupStatus.reset();
    c.nationalCupStatus.reset();
    ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
    restart();  // the hub reads the slot again
    // The season's end brings its messages (the transfer window, a gift): read and closed.
    for (int i = 0; i < 4 && world->find("Alert"); ++i) {
        seconds(0.5f);
        driver->click("Alert/Panel/btns/okBtn2");
        seconds(0.5f);
    }
    ASSERT_EQ(world->find("Alert"), nullptr);
    seconds(2);  // the hub's fade
    const K4RGlobalStatusVO beforeTitle = onDisk();
    EXPECT_EQ(playToResult(), nullptr);
    ASSERT_TRUE(onTitleScene());
    ASSERT_NE(K4RLeagueMatch::instance(), nullptr);
    ASSERT_TRUE(K4RLeagueMatch::instance()->paid.has_value());
    const K4RLeagueMatch::Paid title = *K4RLeagueMatch::instance()->paid;
    EXPECT_GT(title.money, 0);
    seconds(1);
    restart();
    EXPECT_EQ(onDisk().coin, beforeTitle.coin + title.money);
    EXPECT_EQ(onDisk().starPoints, beforeTitle.starPoints + title.movedStarPoints);
    EXPECT_EQ(onDisk().round, beforeTitle.round + 1);
}

}  // namespace
