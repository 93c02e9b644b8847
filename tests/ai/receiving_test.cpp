// Receiving the ball on a real kick scene: a slow ground ball is just stopped and handed to the user's
// shot on the next frame; a ball over the head near goal is headed at once.
#include <gtest/gtest.h>

#include "FieldScene.h"
#include "ai/field/AcceptBallAI.h"
#include "ai/field/FieldAI.h"
#include "ai/shot/ShootLowAI.h"

using engine::Vector3;

namespace {

class Receiving : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        kick(normalKick(), KickGameMode::TEST_LEAGUE);
        ASSERT_GE(session().teamMates.size(), 2u);
    }
};

TEST_F(Receiving, ASlowGroundBallIsStoppedAndHandedToTheUserOnTheNextFrame) {
    APlayer& p = mate(1);
    place(p, {3, 0, 22});
    p.rig->setVelocity({0.4f, 0, 0.3f});
    const Vector3 myVel = p.rig->velocity();
    strike({3, 0.11f, 22.45f}, {0, 0, -1.5f});  // rolling into him at 1.5 m/s from in front
    session().shootTime -= 3;                   // long after the shot: no reaction delay
    int handed = 0;
    session().onRecieveBallHandler.add([&] { ++handed; });

    fieldai::install<AcceptBallAI>(p);
    auto* accept = p.currentAIAs<AcceptBallAI>();
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->_targetDir, Vector3::zero) << "no turn, no redirection";
    EXPECT_TRUE(accept->aniName().empty()) << "no receiving animation";
    EXPECT_EQ(session().playerVelAfterAcceptBall, myVel) << "he keeps the velocity he had";
    EXPECT_EQ(p.rig->velocity(), Vector3::zero);
    EXPECT_TRUE(session().isAcceptingBall);
    EXPECT_EQ(handed, 0);

    world->step();
    EXPECT_TRUE(runs<ShootLowAI>(p)) << stateName(p);
    EXPECT_EQ(handed, 1);
    EXPECT_FALSE(session().isAcceptingBall);
    EXPECT_TRUE(session().isFirstBallReady);
    EXPECT_EQ(session().lastAction, ShootType::ACCEPET_BALL);
    EXPECT_FALSE(Ball::instance()->onlyCollideGround());
}

}  // namespace
