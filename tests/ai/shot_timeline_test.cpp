// The shot base's timeline in a real kick scene: the clip starts when the ball is at most the clip's
// contact time from the foot, the boot strikes at the contact, a ball still coming freezes the scene there
// for the player's own shot, and the ball is launched once.
#include <gtest/gtest.h>

#include <cmath>

#include "EmptyKickFixture.h"
#include "ai/shot/ShootLowAI.h"
#include "ai/shot/WatchBallAI.h"
#include "career/SeasonFixture.h"
#include "career/TalentsUtil.h"
#include "controls/Shoot.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "kick/KickFlowTest.h"
#include "levelgen/LeagueMatchStart.h"

using engine::Vector3;

namespace {

// Reads the ball's velocity late in each frame before the ball's own flight step bends it.
class BallVelocityProbe : public engine::Component {
public:
    int executionOrder() const override { return -1000; }
    void lateUpdate() override {
        if (BallBody* body = Ball::instance() ? Ball::instance()->getComponent<BallBody>() : nullptr)
            seen = body->velocity();
    }
    Vector3 seen;
};

class ShotTimeline : public EmptyKickFixture {
protected:
    void SetUp() override {
        EmptyKickFixture::SetUp();
        if (HasFatalFailure()) return;
        // Just behind the ball, facing the goal.
        kicker->transform()->setPosition(ball->transform()->position() - Vector3{0, 0, 0.5f});
        kicker->transform()->setForward(Vector3::forward);
        session().onRecieveBallHandler.add([this] { ++opened; });
    }

    ShootLowAI* install(float reach) {
        auto* shot = kicker->setAI<ShootLowAI>();
        shot->init();
        shot->estAcceptBallReachTime = reach;
        shot->estAcceptBallPos = ball->transform()->position();
        return shot;
    }

    // The player's drag and tap as the shot input commits them: straight at the goal.
    void commitShot() {
        KickSession& s = session();
        Vector3 dir = GameConfig::doorPos - ball->transform()->position();
        dir.y = 0;
        s.shootDir = dir.normalized();
        s.powerPercent = 0.6f;
        s.touchPoint = {0, 0};
        s.powerAndDirSelected = true;
        s.choosedTouchPoint = true;
        ball->getComponent<Shoot>()->setBallShootData(s.shootDir, s.powerPercent, s.touchPoint);
    }

    bool clipRuns(const ShootLowAI& shot) const {
        return !shot._shootAniName.empty() && kicker->ani->lastStateName() == shot._shootAniName;
    }

    static float now() { return engine::Time::time(); }
    static constexpr float kFrame = 1.0f / kFps;

    int opened = 0;
};

TEST_F(ShotTimeline, ABallAtTheFeetIsStruckOnceTheContactTimeAfterTheClipStarts) {
    ShootLowAI* shot = install(0);
    world->runFrames(10);
    EXPECT_FALSE(clipRuns(*shot)) << "no clip before the shot data";
    EXPECT_EQ(session().shootedNum, 0);

    commitShot();
    ASSERT_TRUE(runUntil([&] { return clipRuns(*shot); }, 5));
    EXPECT_FLOAT_EQ(now(), shot->_startTime) << "the clip starts in the frame of the preparation";
    EXPECT_TRUE(session().playShootingAni);
    const float clipStart = now();
    const float contact = shot->getShootTime();
    ASSERT_TRUE(runUntil([&] { return session().shootedNum > 0; }, 60));
    EXPECT_NEAR(now() - clipStart, contact, kFrame + 1e-4f);
    EXPECT_FALSE(session().playShootingAni);
    world->runFrames(3);
    EXPECT_GT(ball->ballVel.magnitude(), 5.0f) << "the ball was launched";
    EXPECT_EQ(opened, 0) << "a ball at the feet needs no first-time input";
    world->runFrames(120);
    EXPECT_EQ(session().shootedNum, 1);
}

TEST_F(ShotTimeline, AComingBallFreezesTheSceneAtTheContactUntilThePlayerShoots) {
    constexpr float kReach = 1.0f;
    ShootLowAI* shot = install(kReach);
    commitShot();  // the automatic data of a first-time shot
    ASSERT_TRUE(runUntil([&] { return clipRuns(*shot); }, 90));
    const float prepared = shot->_startTime;
    const float contact = shot->getShootTime();
    EXPECT_NEAR(now() - prepared, kReach - contact, kFrame + 1e-4f)
        << "the clip starts the contact time early";

    ASSERT_TRUE(runUntil([&] { return !session().playing(); }, 60)) << "no freeze at the contact";
    EXPECT_NEAR(now() - prepared, kReach, 2 * kFrame + 1e-4f);
    EXPECT_EQ(opened, 1) << "the shot input opens at the contact";
    EXPECT_FALSE(session().touchedBigBall);
    EXPECT_TRUE(session().isFirstBallReady);
    world->runFrames(60);
    EXPECT_EQ(session().shootedNum, 0) << "nothing launches while the player aims";
    EXPECT_FALSE(session().playing());

    commitShot();  // the player's own aim and tap on the frozen scene
    ASSERT_TRUE(runUntil([&] { return session().shootedNum > 0; }, 5));
    EXPECT_TRUE(session().playing()) << "the launch resumes the scene";
    world->runFrames(120);
    EXPECT_EQ(session().shootedNum, 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(ShotTimeline, AMissedTapOnABallAtRestKnocksItAsideAndTheKickerWatches) {
    // The ball lies half a metre to the kicker's right.
    kicker->transform()->setPosition(ball->transform()->position() - Vector3{0.5f, 0, 0.5f});
    ShootLowAI* shot = install(0);
    world->runFrames(2);
    KickSession& s = session();
    s.shootDir = Vector3::forward;
    s.dontCatchBall = true;  // the magnified ball went by untouched
    ball->getComponent<Shoot>()->setBallShootData(s.shootDir, 0, {0, 0});
    ASSERT_TRUE(runUntil([&] { return clipRuns(*shot); }, 30));
    EXPECT_NEAR(now() - shot->_startTime, ShootAI::MISSED_TAP_DELAY, kFrame + 1e-4f);
    auto* probe = world->createObject("probe")->addComponent<BallVelocityProbe>();
    ASSERT_TRUE(runUntil([&] { return s.shootedNum > 0; }, 60));
    // As the boot left it, before its spin bends it.
    const Vector3 v = probe->seen;
    const Vector3 flatV{v.x, 0, v.z};
    EXPECT_NEAR(flatV.magnitude(), ShootAI::KNOCK_ASIDE_SPD, 0.05f);
    const float off = Vector3::Angle(flatV, Vector3::forward);
    EXPECT_GE(off, 25 - 0.01f);
    EXPECT_LE(off, 35 + 0.01f);
    EXPECT_GT(flatV.x, 0) << "turned towards the side the ball lies on";
    EXPECT_NEAR(shot->ballRig->angularVelocity().y, 300, 1e-3f);
    ASSERT_TRUE(runUntil([&] { return kicker->currentAIAs<WatchBallAI>() != nullptr; }, 120))
        << "without the talent the kicker watches the ball after a missed tap";
}

struct ReactCase {
    const char* what;
    bool faster;
    float power;
    float reactTime;  // seconds from the clip's end, after its one frame, to the hand-over
};

TEST_F(ShotTimeline, TheKickerHandsBackSoonerWithTheFasterTalentAfterAFirmShot) {
    referee().setEnabled(false);  // nothing decides the kick while he recovers
    const ReactCase cases[] = {
        {"the talent, power 0.36", true, 0.36f, 0.08f},
        {"the talent, power 0.35", true, 0.35f, 0.5f},
        {"no talent", false, 0.9f, 0.5f},
    };
    for (const ReactCase& c : cases) {
        career().talents.clear();
        if (c.faster) career().talents.push_back({static_cast<int>(TalentsID::FASTER), true});
        ball->getComponent<BallBody>()->setPosition(kicker->transform()->position() +
                                                    Vector3{0, 0.11f, 0.5f});
        ball->getComponent<BallBody>()->setVelocity(Vector3::zero);
        session().shootedNum = 0;
        ShootLowAI* shot = install(0);
        world->runFrames(2);
        KickSession& s = session();
        s.shootDir = Vector3::right;  // wide of the goal and the keeper
        s.powerPercent = c.power;
        ball->getComponent<Shoot>()->setBallShootData(s.shootDir, c.power, {0, 0});
        ASSERT_TRUE(runUntil([&] { return s.shootedNum > 0; }, 90)) << c.what;
        ASSERT_TRUE(runUntil([&] { return kicker->ani->lastStateName() == "Stand"; }, 240)) << c.what;
        const float clipEnd = now();
        ASSERT_TRUE(runUntil([&] { return kicker->currentAI.get() != shot; }, 120)) << c.what;
        EXPECT_NEAR(now() - clipEnd, kFrame + c.reactTime, kFrame + 1e-4f) << c.what;
    }
}

TEST_F(ShotTimeline, AStateReplacedBeforeTheContactLaunchesNothing) {
    ShootLowAI* shot = install(0);
    commitShot();
    ASSERT_TRUE(runUntil([&] { return clipRuns(*shot); }, 5));
    kicker->setAI<ShootLowAI>();  // replaced mid-swing; the new one waits for its own shot data
    session().touchedBigBall = false;
    world->runFrames(60);
    EXPECT_EQ(session().shootedNum, 0);
}

}  // namespace
