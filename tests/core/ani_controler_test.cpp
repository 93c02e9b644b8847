#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerBodyFixture.h"
#include "core/AniEndDetector.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

class AniControlerTest : public PlayerBodyTest {
protected:
    void SetUp() override {
        PlayerBodyTest::SetUp();
        b = makePlayer("p");
        steps(1);
    }
    const std::string& current() const { return b.animator->currentStateName(); }
    float normalized() const { return b.animator->currentNormalizedTime(); }

    Body b;
    int frame = 0;  // frames stepped by stepCounting
    void stepCounting(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            world.step();
        }
    }
};

TEST_F(AniControlerTest, PlayedStateStartsAtOnceAndIsDoneAtNormalisedTimeOne) {
    int startedAt = -1, doneAt = -1;
    float doneTime = 0;
    b.ani->play(
        "ShootStright_R", [&] { doneAt = frame, doneTime = normalized(); }, [&] { startedAt = frame; });
    EXPECT_EQ(b.ani->lastStateName(), "ShootStright_R");
    stepCounting(120);
    EXPECT_EQ(startedAt, 1);
    // Shown at its start in the first frame, then one second of 60 frames.
    EXPECT_EQ(doneAt, 61);
    EXPECT_GE(doneTime, 1.0f);
    EXPECT_LT(doneTime, 1.0f + 1.0f / 60);
    EXPECT_EQ(b.root->getComponentInChildren<AniEndDetector>(), nullptr);
}

TEST_F(AniControlerTest, FadedStateStartsWhenTheFadeIsCompleteAndALoopIsDoneAfterItsFirstCycle) {
    int startedAt = -1, doneAt = -1;
    std::vector<std::string> currentBeforeStart;
    b.ani->crossFadeInFixedTime(
        "Run", 0.25f, [&] { doneAt = frame; }, [&] { startedAt = frame; });
    while (startedAt < 0 && frame < 60) {
        currentBeforeStart.push_back(current());
        stepCounting(1);
    }
    EXPECT_EQ(current(), "Run");
    EXPECT_GE(startedAt, 15);  // 0.25 s
    for (const std::string& s : currentBeforeStart)
        EXPECT_EQ(s, "Idle");
    stepCounting(60);
    // The fade ran in the state's own time: 0.7 s after it began, and the loop plays on.
    EXPECT_GE(doneAt, 42);
    EXPECT_LE(doneAt, 44);
    EXPECT_EQ(current(), "Run");
}

TEST_F(AniControlerTest, NewerRequestWithCallbacksCancelsTheOlder) {
    int oldCalls = 0, newCalls = 0;
    b.ani->play(
        "ShootStright_R", [&] { ++oldCalls; }, [&] { ++oldCalls; });
    steps(10);
    ASSERT_EQ(oldCalls, 1);  // its start
    b.ani->crossFade("Run", 0.1f, [&] { ++newCalls; });
    steps(200);
    EXPECT_EQ(oldCalls, 1);
    EXPECT_EQ(newCalls, 1);
}

TEST_F(AniControlerTest, RequestWithoutCallbacksLeavesTheWaitingDetector) {
    int done = 0;
    b.ani->play("ShootStright_R", [&] { ++done; });
    b.ani->play("Idle");
    steps(20);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(b.ani->lastStateName(), "Idle");
    b.ani->play("ShootStright_R");
    steps(62);
    EXPECT_EQ(done, 1);
}

TEST_F(AniControlerTest, PlayFromZeroRestartsTheStateAlreadyPlaying) {
    b.ani->play("Run");
    steps(20);
    ASSERT_GT(normalized(), 0.3f);
    b.ani->play("Run", nullptr, nullptr, 0);
    steps(1);
    EXPECT_FLOAT_EQ(normalized(), 0);
    b.ani->play("Run", nullptr, nullptr, 0.5f);
    steps(1);
    EXPECT_FLOAT_EQ(normalized(), 0.5f);
}

// A state that never becomes current would hold its caller for ever: the detector gives up after the
// state's length and a margin of animation time, warns, and calls onDone.
TEST_F(AniControlerTest, DoneDetectorOfAStateThatNeverPlaysGivesUpAfterItsLengthAndAMargin) {
    LogLines log;
    int doneAt = -1;
    b.ani->play("Run", [&] { doneAt = frame; });
    b.ani->play("Idle");
    // Frozen animation time does not count.
    b.ani->setPaused(true);
    stepCounting(300);
    EXPECT_EQ(doneAt, -1);
    b.ani->setPaused(false);
    frame = 0;
    stepCounting(200);
    const int limit = static_cast<int>((0.7f + AniEndDetector::kNeverPlayedMargin) * 60);
    EXPECT_GE(doneAt, limit);
    EXPECT_LE(doneAt, limit + 2);
    EXPECT_TRUE(log.has("Run never played"));
}

// States played before the watched one (a dive's fly and drop before its get-up) each restart the wait:
// only an animator that has stopped changing state for the watched state's length and the margin is
// given up on.
TEST_F(AniControlerTest, StatesPlayedBeforeTheWatchedOneHoldOffTheGiveUp) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> chain;  // each state played for so many frames
        bool reachesRun;
    };
    // Each step alone is shorter than Run's 0.7 s and the margin, the two together longer.
    const Case cases[] = {
        {"reaches the watched state", {{"Walk", 60}, {"Idle", 60}, {"Run", 0}}, true},
        {"stalls before it", {{"Walk", 60}, {"Idle", 0}}, false},
    };
    const int limit = static_cast<int>((0.7f + AniEndDetector::kNeverPlayedMargin) * 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogLines log;
        int doneAt = -1;
        std::string doneIn;
        AniEndDetector::create(
            b.animator, "Run", [&] { doneAt = frame, doneIn = current(); }, nullptr);
        frame = 0;
        int lastChange = 0;
        for (const auto& [state, frames] : c.chain) {
            b.animator->play(state);
            lastChange = frame;
            stepCounting(frames);
        }
        stepCounting(limit + 60);
        if (c.reachesRun) {
            EXPECT_EQ(doneIn, "Run");
            EXPECT_NEAR(doneAt, lastChange + 42, 2);  // Run's first cycle
            EXPECT_FALSE(log.has("never played"));
        } else {
            EXPECT_NEAR(doneAt, lastChange + limit, 2);
            EXPECT_TRUE(log.has("Run never played"));
        }
    }
}

TEST_F(AniControlerTest, AResetLeftPendingByAFadeDoesNotCutAStatePlayedLater) {
    // A fade keeps the animator from taking the reset; the state played after it must still run its course.
    b.ani->crossFadeInFixedTime("Run", 0.25f);
    b.act->Reset();
    stepCounting(3);
    bool done = false;
    b.ani->play("ShootStright_R", [&] { done = true; });
    stepCounting(30);
    EXPECT_EQ(current(), "ShootStright_R");
    stepCounting(40);
    EXPECT_TRUE(done);
}

TEST_F(AniControlerTest, UnknownStateIsAnErrorAtTheRequest) {
    int oldDone = 0, newDone = 0;
    b.ani->play("ShootStright_R", [&] { ++oldDone; });
    steps(5);
    LogLines log;
    b.ani->play("NoSuchState", [&] { ++newDone; });
    EXPECT_TRUE(log.has("cannot play NoSuchState"));
    EXPECT_EQ(b.ani->lastStateName(), "ShootStright_R");
    EXPECT_EQ(AniEndDetector::create(
                  b.animator, "NoSuchState", [&] { ++newDone; }, nullptr),
              nullptr);
    EXPECT_TRUE(log.has("no state NoSuchState"));
    steps(120);
    EXPECT_EQ(oldDone, 0);
    EXPECT_EQ(newDone, 0);
    EXPECT_EQ(current(), "Idle");  // the shot ran out into its exit transition
}

TEST_F(AniControlerTest, PausedAnimationStandsStill) {
    b.ani->play("Run");
    steps(10);
    b.ani->setPaused(true);
    float t = normalized();
    steps(30);
    EXPECT_FLOAT_EQ(normalized(), t);
    EXPECT_FLOAT_EQ(b.animator->speed(), 0);
    b.ani->setPaused(false);
    steps(1);
    EXPECT_GT(normalized(), t);
}

TEST_F(AniControlerTest, BonePoseIsReadAndWrittenInBoneOrder) {
    b.ani->play("Run");
    steps(7);
    std::pmr::vector<Vector3> pos = b.ani->getBonesPos();
    std::pmr::vector<Quaternion> rot = b.ani->getBonesRot();
    ASSERT_EQ(pos.size(), static_cast<std::size_t>(b.animator->boneCount()));
    ASSERT_EQ(rot.size(), pos.size());
    EXPECT_EQ(pos[0], b.bodyDown->localPosition());

    // The replay switches the animator off and poses the bones itself.
    steps(11);
    b.ani->setEnable(false);
    b.ani->setBonesPosAndRot(pos, rot);
    steps(3);
    for (int i = 0; i < b.animator->boneCount(); ++i) {
        EXPECT_EQ(b.animator->bone(i)->localPosition(), pos[static_cast<std::size_t>(i)]);
        EXPECT_EQ(b.animator->bone(i)->localRotation(), rot[static_cast<std::size_t>(i)]);
    }

    LogLines log;
    Vector3 last = b.animator->bone(b.animator->boneCount() - 1)->localPosition();
    const Vector3 shortPos[] = {{1, 2, 3}};
    const Quaternion shortRot[] = {Quaternion::identity};
    b.ani->setBonesPosAndRot(shortPos, shortRot);
    EXPECT_TRUE(log.has("a pose of 1/1 bones"));
    EXPECT_EQ(b.bodyDown->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(b.animator->bone(b.animator->boneCount() - 1)->localPosition(), last);
}

}  // namespace
