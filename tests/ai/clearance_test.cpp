// An opponent's clearance in a real kick scene: the direction it takes past the user's players (capsules
// on the "friend" layer in the real physics world), and the kick lost exactly 1.2 s after the contact,
// also when the clearer has moved on, but not when the kick was won first.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EmptyKickFixture.h"
#include "ai/shot/KickBallOutAI.h"
#include "ai/shot/StateUtil.h"
#include "ai/shot/WatchBallAI.h"
#include "career/SeasonFixture.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "kick/KickFlowTest.h"
#include "levelgen/LeagueMatchStart.h"

using engine::Vector3;

namespace {

class Clearance : public EmptyKickFixture {
protected:
    void shape(KickLevelData& d) override { d.enemeys = {{0.5f, 0, 0.12f}}; }
    void SetUp() override {
        EmptyKickFixture::SetUp();
        if (HasFatalFailure()) return;
        clearer = session().enemeys[0]->getComponent<APlayer>();
        // The kicker well out of the way: he is on the "friend" layer too.
        session().playerKicker->transform()->setPosition({15, 0, 5});
        // The ball loose in the middle of the pitch, the opponent on it facing away from the goal.
        ballAt = {0, 0.11f, 20};
        ball->getComponent<BallBody>()->setPosition(ballAt);
        ball->getComponent<BallBody>()->setVelocity(Vector3::zero);
        clearer->transform()->setPosition(ballAt + Vector3{0, -0.11f, 0.4f});
        clearer->transform()->setForward(Vector3::back);
        world->step();
    }

    // A standing body of the user's side: a capsule like a player's on the "friend" layer.
    void friendAt(Vector3 p) {
        engine::GameObject* go = world->createObject("blocker");
        go->setLayer(Layers::getLayerMask(Layers::FRIEND));
        go->transform()->setPosition({p.x, 0, p.z});
        auto* body = go->addComponent<engine::CapsuleCollider>();
        body->setRadius(0.3f);
        body->setHeight(1.8f);
        body->setCenter({0, 0.9f, 0});
    }

    // A kick in free play after the user's shot, which the opponent may clear.
    static void afterTheShot() {
        KickSession& s = session();
        s.setPlaying(true);
        s.isFirstBallReady = true;
        s.shootedNum = 1;
        s.shootTime = engine::Time::time() - 1;
        s.playShootingAni = false;
    }

    KickBallOutAI* clear() {
        auto* out = clearer->setAI<KickBallOutAI>();
        out->init();
        return out;
    }

    static float angleOff(Vector3 dir, float degrees) {
        return Vector3::Angle(dir, engine::Quaternion::Euler(0, degrees, 0) * Vector3::back);
    }

    APlayer* clearer = nullptr;
    Vector3 ballAt;
};

TEST_F(Clearance, TheDirectionIsTheFreeOneNearestStraightBack) {
    EXPECT_LT(angleOff(clear()->kickDir, 0), 0.01f) << "nothing in the way: straight back";

    friendAt(ballAt + Vector3::back * 2);
    const Vector3 dir = clear()->kickDir;
    EXPECT_GT(angleOff(dir, 0), 1) << "a team-mate straight behind is in the way";
    EXPECT_LT(angleOff(dir, 0), 36.01f) << "the nearest free one of the fan";
    EXPECT_NEAR(dir.magnitude(), 1, 1e-5f);
    EXPECT_NEAR(dir.y, 0, 1e-6f);
}

TEST_F(Clearance, AFanBlockedWholeKeepsTheFirstDirection) {
    for (int i = 0; i < 11; ++i)
        friendAt(ballAt + engine::Quaternion::Euler(0, -60 + 12.0f * i, 0) * Vector3::back * 1.5f);
    EXPECT_LT(angleOff(clear()->kickDir, 0), 0.01f);
}

TEST_F(Clearance, OnTheLineOnlyDirectionsFarFromTheGoalAreUsed) {
    // Facing the goal on its line: across the pitch first, then half back.
    ballAt = {0, 0.11f, 39.7f};
    ball->getComponent<BallBody>()->setPosition(ballAt);
    clearer->transform()->setPosition(ballAt + Vector3{0, -0.11f, -0.4f});
    clearer->transform()->setForward(Vector3::forward + Vector3::right * 0.1f);
    world->step();
    const Vector3 dir = clear()->kickDir;
    EXPECT_GE(Vector3::Angle(dir, Vector3::forward), 135 - 0.01f);
}

TEST_F(Clearance, TheKickIsLostExactlyOnePointTwoSecondsAfterTheContactEvenWhenHeMovedOn) {
    referee().setEnabled(false);  // its own rules would lose the flying ball sooner
    afterTheShot();
    clear();
    ASSERT_TRUE(runUntil([] { return session().willLose(); }, 60)) << "no clearance";
    const float contact = engine::Time::time();
    EXPECT_TRUE(session().isKickBallOut);
    const Vector3 v = ball->getComponent<BallBody>()->velocity();
    EXPECT_GE(v.y, 10 - 1e-3f);
    EXPECT_LE(v.y, 14 + 1e-3f);
    EXPECT_NEAR(v.y, std::round(v.y), 0.05f) << "a whole number of metres per second upwards";
    StateUtil::restore(*clearer->currentAI.get());  // he has moved on before the loss
    ASSERT_TRUE(runUntil([] { return session().isLose(); }, 120));
    EXPECT_NEAR(engine::Time::time() - contact, 1.2f, 1.0f / kFps + 1e-4f);
    EXPECT_FALSE(session().isKickBallOut);
}

TEST_F(Clearance, ABallOutOfReachAtTheContactIsLeftAndHeWatchesIt) {
    referee().setEnabled(false);
    afterTheShot();
    clearer->transform()->setPosition(ballAt + Vector3{0, -0.11f, 2.0f});  // beyond the 1.5 m he reaches
    world->step();
    KickBallOutAI* out = clear();
    ASSERT_TRUE(runUntil([&] { return out->_missedBall; }, 60)) << "the contact never came";
    EXPECT_FALSE(session().isKickBallOut);
    EXPECT_FALSE(session().willLose());
    EXPECT_TRUE(runUntil([&] { return clearer->currentAIAs<WatchBallAI>() != nullptr; }, 240));
}

TEST_F(Clearance, AWonKickIsNeitherAboutToBeLostNorLost) {
    afterTheShot();
    session().setIsWin(true);
    clear();
    ASSERT_TRUE(runUntil([] { return session().isKickBallOut; }, 60)) << "no clearance";
    EXPECT_FALSE(session().willLose());
    world->runFrames(90);
    EXPECT_FALSE(session().isLose());
}

}  // namespace
