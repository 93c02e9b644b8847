// Dribbles and runs in a real kick scene: a direction refused near the goal ends the dribble a moment later
// with the player's shot input open, but only while the dribble is still the carrier's state; the first
// states that run the kicker onto the ball give his body back its collider and gravity when they hand over.
#include <gtest/gtest.h>

#include "EmptyKickFixture.h"
#include "ai/shot/DribbleAI.h"
#include "ai/shot/DribbleBallToShootAI.h"
#include "ai/shot/RunToBallToShootAI.h"
#include "ai/shot/ShootAI.h"
#include "ai/shot/StateUtil.h"
#include "ai/shot/WatchBallAI.h"
#include "core/BallBody.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

using engine::Vector3;

namespace {

class DribbleEnd : public EmptyKickFixture {
protected:
    void SetUp() override {
        EmptyKickFixture::SetUp();
        // Close in front of the goal, facing it, the ball at his feet.
        kicker->transform()->setPosition({0, 0, 34});
        kicker->transform()->setForward(Vector3::forward);
        ball->getComponent<BallBody>()->setPosition({0, 0.11f, 34.5f});
        ball->getComponent<BallBody>()->setVelocity(Vector3::zero);
        session().setPlaying(true);
        session().onRecieveBallHandler.add([this] { ++opened; });
        world->step();
    }

    // A dribble told to run straight back out of the goal area, which is refused.
    DribbleAI* dribbleBack() {
        auto* dribble = kicker->setAI<DribbleAI>();
        dribble->forceDribbleDir = Vector3::back;
        dribble->init();
        return dribble;
    }

    int opened = 0;
};

TEST_F(DribbleEnd, ARefusedDirectionEndsTheDribbleWithTheShotInputOpen) {
    DribbleAI* dribble = dribbleBack();
    EXPECT_GT(dribble->dribbledNum(), dribble->_maxDribbleNum) << "no touch is planned";
    ASSERT_TRUE(runUntil([&] { return opened > 0; }, 10)) << "the shot input never opened";
    EXPECT_NE(kicker->currentAIAs<ShootAI>(), nullptr) << "the shot state waits for the player";
    EXPECT_FALSE(session().playing()) << "the kick freezes for the player's aim";
    EXPECT_FALSE(session().isDribble);
}

TEST_F(DribbleEnd, ADribbleReplacedBeforeItsEndLeavesTheKickAlone) {
    dribbleBack();
    StateUtil::install<WatchBallAI>(*kicker);  // replaced in the same frame
    world->runFrames(10);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(kicker->currentAIAs<ShootAI>(), nullptr);
}

// The dribble kick's first state: the runner's body loses its collider and gravity for the scripted run.
class DribbleKickStart : public EmptyKickFixture {
protected:
    void shape(KickLevelData& d) override {
        d.kickType = KickType::DRIBBLE;
        d.shootType = ShootType::DRIBBLE;
        d.ballPos = {0, 0, 0.06f};  // in the small area: no dribbling on
    }
    void SetUp() override {
        EmptyKickFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(kicker->currentAIAs<DribbleBallToShootAI>(), nullptr);
    }
    bool bodyWhole() const { return kicker->rig->useGravity() && kicker->rootCollider->enabled(); }
};

TEST_F(DribbleKickStart, TheBodyHasItsColliderAndGravityBackAfterTheRun) {
    EXPECT_FALSE(bodyWhole()) << "off for the run";
    ASSERT_TRUE(runUntil([&] { return kicker->currentAIAs<ShootAI>() != nullptr; }, 90))
        << "the run did not end in the shot state";
    EXPECT_TRUE(bodyWhole());
}

TEST_F(DribbleKickStart, ARunCutShortGivesTheBodyBack) {
    world->runFrames(10);
    StateUtil::install<WatchBallAI>(*kicker);
    EXPECT_TRUE(bodyWhole());
}

TEST_F(KickFlowTest, TheRunOntoAPassGivesTheBodyBackAtTheBall) {
    startCareer(5);
    std::optional<K4RAgainstVO> f = sim().getNextEnableMatch(true);
    ASSERT_TRUE(f);
    LeagueMatchStart::create(*f, {});
    KickLevelData d = freeKick();
    d.kickType = KickType::PASS;
    d.shootType = ShootType::RUN_TO_BALL_TO_SHOOT;
    d.playerWallNum = 0;
    kick(d);
    APlayer* kicker = session().playerKicker->getComponent<APlayer>();
    ASSERT_NE(kicker->currentAIAs<RunToBallToShootAI>(), nullptr);
    EXPECT_FALSE(kicker->rig->useGravity()) << "off for the run";
    ASSERT_TRUE(runUntil([&] { return kicker->currentAIAs<RunToBallToShootAI>() == nullptr; }, 90));
    EXPECT_TRUE(kicker->rig->useGravity());
    EXPECT_TRUE(kicker->rootCollider->enabled());
}

}  // namespace
