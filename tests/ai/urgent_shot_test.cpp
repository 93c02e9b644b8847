// The automatic first-time strike in a real kick scene: the ball struck at its arrival when it is within
// reach, left alone when it is too high or too far, and the striker back in his default state either way.
#include <gtest/gtest.h>

#include "EmptyKickFixture.h"
#include "ai/shot/UrgentShootAI.h"
#include "core/BallBody.h"
#include "engine/math/Vector3.h"

using engine::Vector3;

namespace {

struct ArrivalCase {
    const char* what;
    Vector3 ballFromBody;
    bool struck;
};

class UrgentShot : public EmptyKickFixture {};

TEST_F(UrgentShot, TheBallIsStruckAtItsArrivalOnlyWithinReach) {
    const float tall = kicker->playerTall;
    const ArrivalCase cases[] = {
        {"at his feet", {0, 0.11f, 0.5f}, true},
        {"above his head", {0, tall + 0.3f, 0.3f}, false},
        {"beyond his reach", {0, 0.11f, 1.6f}, false},
    };
    for (const ArrivalCase& c : cases) {
        session().shootedNum = 0;
        session().setPlaying(true);
        kicker->transform()->setPosition({0, 0, 25});
        kicker->transform()->setForward(Vector3::forward);
        auto* body = ball->getComponent<BallBody>();
        body->setPosition(Vector3{0, 0, 25} + c.ballFromBody);
        body->setVelocity(Vector3::zero);
        body->setKinematic(true);  // where it is at the arrival
        auto* urgent = kicker->setAI<UrgentShootAI>();
        urgent->targetPos = body->position();
        urgent->time = 0.1f;
        urgent->init();
        world->runFrames(12);
        EXPECT_EQ(session().shootedNum, c.struck ? 1 : 0) << c.what;
        EXPECT_TRUE(runUntil([&] { return kicker->currentAI.get() != urgent; }, 240))
            << c.what << ": the strike's animation never ended";
        body->setKinematic(false);
        world->runFrames(30);
    }
}

}  // namespace
