// Guards on a real kick scene: a run given no time to run hands over at once with no NaN reaching the
// body; an opponent struck by the ball who then watches it is steered by velocity, so never left
// kinematic.
#include <gtest/gtest.h>

#include "FieldScene.h"
#include "ai/field/EnemeyHitBallAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/RunToBallToAcceptAI.h"
#include "ai/shot/WatchBallAI.h"

using engine::Vector3;

namespace {

// A runner whose run takes no time at all, as a derived runner's lead time can leave it.
class InstantRunner : public RunToBallToAcceptAI {
public:
    float getRunTime() override { return 0; }
};

class Guards : public FieldScene {};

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

TEST_F(Guards, AnOpponentStruckFromTheSideWatchesTheBallOnADynamicBody) {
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

}  // namespace
