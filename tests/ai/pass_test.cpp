// The pass to the user's striker on a real kick scene: the same ball position plays the same pass again
// within a run; the runner starts his top speed's distance out and meets the ball half a metre short of
// it as the pass arrives; with every lane blocked the pass comes from straight behind; a run cut short
// leaves the body as it found it.
#include <gtest/gtest.h>

#include "FieldScene.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/field/RunToBallToAcceptAI.h"
#include "ai/shot/DribbleAI.h"
#include "controls/FakeMovingBall.h"

using engine::Vector3;

namespace {

struct Pass {
    Vector3 dir;
    int yType = 0;
    Vector3 runnerStart;
    Vector3 runnerEnd;
};

class PassToTheStriker : public FieldScene {
protected:
    Pass runnersPass(const KickLevelData& d) {
        kick(d, KickGameMode::TEST_LEAGUE);
        auto* run = mate(0).currentAIAs<RunToBallToAcceptAI>();
        EXPECT_NE(run, nullptr) << stateName(mate(0));
        if (!run || !run->fakeBall) return {};
        return {run->fakeBall->moveDir, run->fakeBall->yType, run->_startPos, run->_targetPos};
    }
    static KickLevelData runningKick() {
        return normalKick(KickType::NORMAL, ShootType::RUN_TO_BALL_TO_ACCEPT);
    }
};

TEST_F(PassToTheStriker, TheSameBallPositionPlaysTheSamePassAgain) {
    const Pass first = runnersPass(runningKick());
    const Pass again = runnersPass(runningKick());
    EXPECT_EQ(first.dir, again.dir);
    EXPECT_EQ(first.yType, again.yType);
    EXPECT_EQ(first.runnerStart, again.runnerStart);
}

TEST_F(PassToTheStriker, TheRunnerMeetsTheBallHalfAMetreShortAsThePassArrives) {
    const Pass p = runnersPass(runningKick());
    APlayer& striker = mate(0);
    engine::Ref<RunToBallToAcceptAI> run = striker.currentAIAs<RunToBallToAcceptAI>();
    ASSERT_TRUE(run);
    const Vector3 target = run->fakeBall->targetPos;
    const Vector3 ground{target.x, 0, target.z};
    EXPECT_NEAR((p.runnerStart - ground).magnitude(), striker.maxSpd, 1e-3f) << "a second of running out";
    EXPECT_NEAR((p.runnerEnd - ground).magnitude(), 0.5f, 1e-3f);
    const bool met = runUntil([&] { return !runs<RunToBallToAcceptAI>(striker); }, 2 * kFps);
    ASSERT_TRUE(met);
    EXPECT_FALSE(run) << "the run's state is gone";
    // Only a run that reached its end hands the ball on like this.
    const auto* dribble = striker.currentAIAs<DribbleAI>();
    ASSERT_NE(dribble, nullptr) << stateName(striker);
    EXPECT_TRUE(dribble->isFromRunToBall);
    const Vector3 at = striker.transform()->position();
    EXPECT_LT((Vector3{at.x, 0, at.z} - p.runnerEnd).magnitude(), 0.25f) << "where the run was to end";
}

TEST_F(PassToTheStriker, WithEveryLaneBlockedThePassComesFromStraightBehind) {
    KickLevelData d = runningKick();
    // A ring of opponents around the ball, every lane closed.
    d.enemeys.clear();
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 12;
        d.enemeys.push_back({d.ballPos.x + 0.12f * std::cos(a), 0, d.ballPos.z + 0.06f * std::sin(a)});
    }
    const Pass p = runnersPass(d);
    EXPECT_NEAR(p.dir.x, 0, 1e-4f);
    EXPECT_NEAR(p.dir.z, -1, 1e-4f);
}

TEST_F(PassToTheStriker, ARunCutShortGivesTheBodyBackItsColliderAndGravity) {
    runnersPass(runningKick());
    APlayer& striker = mate(0);
    world->runFrames(10);  // on his way
    ASSERT_TRUE(runs<RunToBallToAcceptAI>(striker));
    ASSERT_FALSE(striker.rig->useGravity());
    fieldai::install<PlayerRestoreAI>(striker);  // the kick decided, say
    EXPECT_TRUE(striker.rig->useGravity());
    EXPECT_TRUE(striker.rootCollider->enabled());
}

}  // namespace
