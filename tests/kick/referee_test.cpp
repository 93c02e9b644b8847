// The referee with a scripted ball: a ball body that holds the position and velocity it is given, the
// ball's own flight step switched off, players as bare objects in the session's lists. Every lose rule
// on its own, the won kick, the slow ball, the view's edge, the missed touches, the pause and the guard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ACam.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "kick/KickStatusManager.h"
#include "levelgen/LevelDataGenerator.h"
#include "support/FakeBallBody.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A camera whose view of the ground is the box x in [-10, 10], z from 0 on.
class BoxCam : public ACam {
public:
    BoxCam() {
        _minX = -10;
        _maxX = 10;
        _minZ = 0;
    }
};

struct Layout {
    KickType kind = KickType::NORMAL;
    Vector3 ball{0, 0.175f, 20};
    Vector3 velocity{0, 0, 0};
    std::vector<Vector3> teamMates{{0, 0, 18}};  // the kicker first
    std::vector<Vector3> enemeys;
};

class Referee : public ::testing::Test {
protected:
    void build(const Layout& l, KickGameMode mode = KickGameMode::TEST_LEAGUE) {
        world.reset();
        KickSession::resetStatics();
        KickSession::mode = mode;
        KickLevelData d;
        d.kickType = l.kind;
        LevelDataGenerator::force(d);
        world = std::make_unique<engine::World>();
        session = world->createObject("KickSession")->addComponent<KickSession>();
        auto* objects = world->createObject("ObjectsInScene")->addComponent<ObjectsInScene>();
        GameObject* door = world->createObject("door");
        door->transform()->setPosition(GameConfig::doorPos);
        objects->doorTrans = door->transform();
        GameObject* go = world->createObject("ball");
        body = go->addComponent<FakeBallBody>();
        auto* ball = go->addComponent<Ball>();
        ball->setEnabled(false);  // the script alone moves it
        objects->ball = ball;
        body->setPosition(l.ball);
        body->setVelocity(l.velocity);
        GameObject* camObject = world->createObject("cam");
        camObject->addComponent<engine::Camera>();
        world->createObject("KickSceneInit")->addComponent<KickSceneInit>()->enableCam =
            camObject->addComponent<BoxCam>();
        for (std::size_t i = 0; i < l.teamMates.size(); ++i) {
            GameObject* p = world->createObject("mate");
            p->transform()->setPosition(l.teamMates[i]);
            session->teamMates.emplace_back(p);
            if (i == 0) session->playerKicker = p;
        }
        for (Vector3 at : l.enemeys) {
            GameObject* p = world->createObject("enemey");
            p->transform()->setPosition(at);
            session->enemeys.emplace_back(p);
        }
        world->createObject("KickPlayersStatus")->addComponent<KickPlayersStatus>();
        world->createObject("KickStatusManager")->addComponent<KickStatusManager>();
        session->setPlaying(true);
        session->isFirstBallReady = true;
        session->shootedNum = 1;
        session->playerControlTime = 1;
        world->step();  // the referee starts
    }

    // The referee's counted step at which it ended the kick; -1 when it has not within max frames.
    int endStep(int max) {
        for (int f = 1; f <= max; ++f) {
            world->step();
            if (session->isEnd) return KickStatusManager::instance()->_frame - 1;
        }
        return -1;
    }
    // The first check (a tenth counted step) at which the time of play, summed frame by frame as the
    // referee sums it, is past the limit.
    static int firstCheckPast(float limit, bool orEqual) {
        float t = 0;
        for (int n = 1;; ++n) {
            t += 1.0f / 60.0f;
            if (n % 10 == 0 && (t > limit || (orEqual && t == limit))) return n;
        }
    }
    // Which check from 1.5 s of play on ended the kick at that step.
    static int rulesCheck(int step) { return step < 0 ? -1 : (step - firstCheckPast(1.5f, true)) / 10 + 1; }

    std::unique_ptr<engine::World> world;
    KickSession* session = nullptr;
    FakeBallBody* body = nullptr;
};

struct RuleCase {
    const char* what;
    Layout layout;
    bool hitWall;
    int check;  // the check after 1.5 s of play that ends the kick
};

TEST_F(Referee, EachLoseRuleEndsTheKickAtItsCheck) {
    const Vector3 back{0, 0, -2};
    const std::vector<Vector3> twoBehind{{-3, 0, 17}, {3, 0, 17}};
    const RuleCase cases[] = {
        {"alone with the ball at rest: the seventh check in a row",
         {KickType::NORMAL, {0, 0.175f, 20}},
         false,
         7},
        {"a free kick rolling back, far out: the third check in a row",
         {KickType::FREEKICK, {0, 0.175f, 20}, back, twoBehind, {{20, 0, 30}}},
         false,
         3},
        {"everybody passed: the fourth check in a row",
         {KickType::NORMAL, {0, 0.175f, 20}, back, {{-8, 0, 30}, {8, 0, 30}}, {{0, 0, 33}}},
         false,
         4},
        {"back off the wall with no opponents",
         {KickType::NORMAL, {0, 0.175f, 20}, back, twoBehind},
         true,
         1},
        {"rolling back, alone", {KickType::NORMAL, {0, 0.175f, 20}, back}, false, 1},
        {"the kicker ahead of the ball",
         {KickType::NORMAL, {0, 0.175f, 20}, {1, 0, 0}, {{0, 0, 26}}, {{20, 0, 30}}},
         false,
         1},
        {"a penalty coming back",
         {KickType::PENALTY, {0, 0.175f, 28}, back, twoBehind, {{20, 0, 30}}},
         false,
         1},
        {"a free kick back to its kicker",
         {KickType::FREEKICK, {0, 0.175f, 20}, back, {{0, 0, 17}}, {{2, 0, 21}}},
         false,
         1},
    };
    for (const RuleCase& c : cases) {
        build(c.layout);
        session->hitWall = c.hitWall;
        const int step = endStep(600);
        EXPECT_EQ(rulesCheck(step), c.check) << c.what << " (step " << step << ")";
        EXPECT_TRUE(session->isLose()) << c.what;
        EXPECT_FALSE(session->isWin()) << c.what;
    }
}

TEST_F(Referee, ABallTravellingToTheGoalOrInTheSmallBoxIsNotLost) {
    build({KickType::NORMAL, {0, 0.175f, 20}, {0, 0, 1.5f}});
    EXPECT_EQ(endStep(500), -1);
    build({KickType::NORMAL, {0, 0.175f, 37}, {0.5f, 0, -0.5f}});
    EXPECT_EQ(endStep(500), -1);
}

TEST_F(Referee, AfterTenSecondsOnlyASlowBallEndsTheKick) {
    build({KickType::NORMAL, {0, 0.175f, 20}, {0, 0, 3}});
    EXPECT_EQ(endStep(660), -1);
    body->setVelocity({0, 0, 1.5f});
    EXPECT_GT(endStep(10), 0);
    EXPECT_TRUE(session->isLose());
}

TEST_F(Referee, AWonKickEndsAtTheNextCheckWithTheHandlerOfItsMode) {
    struct ModeCase {
        KickGameMode mode;
        const char* handler;
    };
    const ModeCase cases[] = {
        {KickGameMode::TUTO, "HandleEndOfTutoKick"},
        {KickGameMode::LEAGUE, "HandleEndOfLeagueKick"},
        {KickGameMode::EVENTS, "HandleEndOfLeagueKick"},
        {KickGameMode::FREE_KICK, "HandleEndOfLeagueKick"},
        {KickGameMode::DART_KICK, "HandleEndOfKickDart"},
        {KickGameMode::COIN_KICK, "HandleEndOfKickCoin"},
        {KickGameMode::FIRST_KICK, "HandleEndOfFirstKick"},
        {KickGameMode::TRAINING, "HandleEndOfTraining"},
        {KickGameMode::TEST_LEAGUE, "HandeEndOfTestLeagueKick"},
    };
    for (const ModeCase& c : cases) {
        build({}, c.mode);
        world->runFrames(3);
        session->setIsWin(true);
        // Resting alone, as the seventh check would lose it: won first, no lose rule asked.
        EXPECT_EQ(endStep(20), 10) << c.handler;
        EXPECT_FALSE(session->isLose()) << c.handler;
        world->step();
        EXPECT_NE(world->find(c.handler), nullptr) << c.handler;
    }
}

TEST_F(Referee, AMissedTouchAloneIsLostAtOnceButNotWithOthersOnThePitch) {
    build({KickType::NORMAL, {0, 0.175f, 20}});
    session->dontCatchBall = true;
    // Marked at the first check past 0.3 s, ended at the next.
    EXPECT_EQ(endStep(60), firstCheckPast(0.3f, false) + 10);
    build({KickType::NORMAL, {0, 0.175f, 20}, {}, {{0, 0, 18}, {5, 0, 25}}});
    session->dontCatchBall = true;
    EXPECT_EQ(endStep(60), -1);
    // A two-man free kick's missed touch, whoever is about.
    build({KickType::FREEKICKCOP, {0, 0.175f, 20}, {}, {{0, 0, 18}, {5, 0, 25}}, {{3, 0, 27}}});
    session->dontCatchBall = true;
    EXPECT_EQ(endStep(80), firstCheckPast(0.5f, false) + 10);
}

TEST_F(Referee, ABallOutOfViewIsLostButNotJustAfterACameraHandOver) {
    build({KickType::NORMAL, {12, 0.175f, 20}, {1, 0, 3}, {{0, 0, 18}, {1, 0, 18}}, {{3, 0, 30}}});
    session->shootTime = engine::Time::time();
    session->switchCamTime = engine::Time::time() + 1.0f;  // a hand-over is due
    EXPECT_EQ(endStep(85), -1);
    EXPECT_FALSE(session->isLose());
    const int step = endStep(30);
    EXPECT_EQ(step % 10, 0);
    EXPECT_TRUE(session->isLose());
    // Beyond the side by less than the margin: still in view.
    build({KickType::NORMAL, {10.1f, 0.175f, 20}, {1, 0, 3}, {{0, 0, 18}, {1, 0, 18}}, {{3, 0, 30}}});
    EXPECT_EQ(endStep(120), -1);
    // Nearer than the near edge, which takes no margin.
    build({KickType::NORMAL, {0, 0.175f, -0.1f}, {1, 0, 3}, {{0, 0, -3}, {1, 0, -3}}, {{3, 0, 30}}});
    EXPECT_GT(endStep(120), 0);
    EXPECT_TRUE(session->isLose());
}

TEST_F(Referee, APauseHoldsTheRulesClockAndADribbleHoldsTheChecks) {
    build({KickType::NORMAL, {0, 0.175f, 20}});
    world->setApplicationPaused(true);
    EXPECT_EQ(endStep(400), -1);
    EXPECT_LT(KickStatusManager::instance()->passedTime, 0.1f);
    world->setApplicationPaused(false);
    // The seventh check in a row at rest, 60 counted steps of play after the rules began.
    ASSERT_GT(endStep(400), 0);
    EXPECT_GE(KickStatusManager::instance()->passedTime, 2.5f - 1e-3f);
    EXPECT_LT(KickStatusManager::instance()->passedTime, 2.5f + 10.0f / 60);

    build({KickType::NORMAL, {0, 0.175f, 20}});
    session->isDribble = true;
    const int counted = KickStatusManager::instance()->_frame;
    world->runFrames(400);
    EXPECT_EQ(KickStatusManager::instance()->_frame, counted);
    session->isDribble = false;
    ASSERT_GT(endStep(400), 0);
    EXPECT_LT(KickStatusManager::instance()->passedTime, 2.5f + 10.0f / 60);
}

}  // namespace
