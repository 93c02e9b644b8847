// Guards on a real kick scene: a run given no time to run hands over at once with no NaN reaching the
// body; an opponent struck by the ball who then watches it is steered by velocity, so never left
// kinematic, and reacts by the ball's height and speed.
#include <gtest/gtest.h>

#include <string>

#include "FieldScene.h"
#include "ai/field/EnemeyHitBallAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/RunToBallToAcceptAI.h"
#include "ai/shot/WatchBallAI.h"
#include "core/AniControler.h"
#include "engine/animation/Animator.h"

using engine::Vector3;

namespace {

// A runner whose run takes no time at all, as a derived runner's lead time can leave it.
class InstantRunner : public RunToBallToAcceptAI {
public:
    float getRunTime() override { return 0; }
};

class Guards : public FieldScene {};
class OpponentHit : public FieldScene {};

TEST_F(Guards, ARunOfNoTimeHandsOverAtOnceWithoutNaN) {
    kick(normalKick(KickType::NORMAL, ShootType::RUN_TO_BALL_TO_ACCEPT), KickGameMode::TEST_LEAGUE);
    APlayer& striker = mate(0);
    fieldai::install<InstantRunner>(striker);
    for (int i = 0; i < 5; ++i) {
        world->step();
        ASSERT_TRUE(finite(striker.transform()->position())) << "frame " << i;
        ASSERT_TRUE(finite(striker.rig->velocity())) << "frame " << i;
        ASSERT_TRUE(finite(ballPos())) << "frame " << i;
    }
    EXPECT_FALSE(runs<InstantRunner>(striker)) << "handed over";
}

TEST_F(OpponentHit, StruckFromTheSideHeWatchesTheBallOnADynamicBody) {
    kick(normalKick(), KickGameMode::TEST_LEAGUE);
    const struct {
        const char* what;
        Vector3 velocity;  // his own
        float watchAfter;  // s
    } cases[] = {
        {"standing", {0, 0, 0}, 0.1f},    // watches at once
        {"running", {0, 0, 4.5f}, 0.8f},  // staggers first
    };
    for (const auto& c : cases) {
        APlayer& p = enemey(0);
        place(p, {0, 0, 30}, {0, 0, 1});
        p.rig->setVelocity(c.velocity);
        // The ball at his right side, rolling on past him.
        strike({0.5f, 0.11f, 30}, {0, 0, 5});
        fieldai::install<EnemeyHitBallAI>(p);
        const bool watching =
            runUntil([&] { return runs<WatchBallAI>(p); }, static_cast<int>(c.watchAfter * kFps) + 2);
        ASSERT_TRUE(watching) << c.what << ": " << stateName(p);
        EXPECT_FALSE(p.rig->isKinematic()) << c.what;
    }
}

TEST_F(OpponentHit, StruckFromInFrontHeReactsByTheBallsHeightAndSpeed) {
    kick(normalKick(), KickGameMode::TEST_LEAGUE);
    const struct {
        float height;          // m
        float speed;           // m/s, straight at him
        const char* reaction;  // the animation he plays, or "" for none
    } cases[] = {
        {0.7f, 9, "EnemeyHitJJ"},
        {0.9f, 9, "AcceptBallMiddle"},
        {1.2f, 6, ""},
    };
    for (const auto& c : cases) {
        APlayer& p = enemey(0);
        place(p, {0, 0, 30}, {0, 0, -1});
        world->step();
        const Vector3 at{0.05f, c.height, 29.6f};
        ballBody().setPosition(at);
        Ball::instance()->transform()->setPosition(at);
        Ball::instance()->ballVel = {0, 0, c.speed};
        fieldai::install<EnemeyHitBallAI>(p);
        world->runFrames(3);
        const std::string playing = p.ani->animator()->currentStateName();
        if (*c.reaction) {
            EXPECT_EQ(playing.rfind(c.reaction, 0), 0u) << c.height << " m: " << playing;
        } else {
            EXPECT_TRUE(runs<EnemeyHitBallAI>(p)) << c.height << " m: " << stateName(p);
            world->runFrames(5);
            EXPECT_FALSE(runs<EnemeyHitBallAI>(p)) << c.height << " m: recovers 0.1 s later";
        }
    }
}

}  // namespace
