// The revive's rewind: its schedule over any number of frames, the frozen scene it poses backwards, the
// screen effects and the rebuild at its end.
#include <gtest/gtest.h>

#include <cmath>

#include "RecorderScene.h"
#include "ReplayFixtures.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "kick/StadiumParts.h"
#include "replay/K4RPlayBackControler.h"
#include "replay/RevivePostEffect.h"

namespace {

// Checks frameAt on its own, with no world: it is a static function of progress p and frame count
// n, so the scene tests below can use it as their reference.
TEST(RewindSchedule, RunsFastThroughTheLateFramesAndReachesTheFirstAtTheEnd) {
    struct Case {
        int n;
        int atStart, halfway;
    };
    // The index is (n - 1)(1 - p)^4, rounded, so half the time leaves a sixteenth of the
    // recording: 99 / 16 = 6.2 gives 6, 900 / 16 = 56.25 gives 56 and 1 / 16 gives 0.
    for (Case c : {Case{1, 0, 0}, Case{2, 1, 0}, Case{100, 99, 6}, Case{901, 900, 56}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(K4RPlayBackControler::frameAt(0, c.n), c.atStart);
        EXPECT_EQ(K4RPlayBackControler::frameAt(0.5f, c.n), c.halfway) << "(n - 1) / 16, rounded";
        EXPECT_EQ(K4RPlayBackControler::frameAt(1, c.n), 0);
        // Never back to the end once past it: a long frame ends the rewind.
        for (float p : {1.5f, 2.5f, 40.0f})
            EXPECT_EQ(K4RPlayBackControler::frameAt(p, c.n), 0) << p;
        // The first step that reaches frame 0 is where (n - 1)(1 - p)^4 falls to a half.
        const float reach = c.n > 1 ? 1 - std::pow(0.5f / static_cast<float>(c.n - 1), 0.25f) : 0;
        // For 100 frames reach is 1 - (0.5 / 99)^0.25, about 0.733. The margins on both sides keep
        // float rounding at the boundary from deciding the result. With one frame there is no
        // earlier side, so the guard skips it.
        EXPECT_EQ(K4RPlayBackControler::frameAt(reach + 1e-3f, c.n), 0);
        if (reach > 2e-3f) {
            EXPECT_GT(K4RPlayBackControler::frameAt(reach - 2e-3f, c.n), 0);
        }
        int last = c.atStart;
        for (float p = 0; p <= 1.0f; p += 0.01f) {
            const int frame = K4RPlayBackControler::frameAt(p, c.n);
            EXPECT_LE(frame, last) << "only ever backwards";
            last = frame;
        }
    }
    EXPECT_EQ(K4RPlayBackControler::frameAt(0.5f, 0), 0) << "nothing recorded, nothing read";
}

class Rewind : public RecorderScene {
protected:
    void SetUp() override {
        RecorderScene::SetUp();
        addBodies();
        addRecorder();
        startRecording();
        // The mode is static and outlives a test, so it is set here rather than taken from
        // whatever ran before.
        KickSession::mode = KickGameMode::LEAGUE;
    }
    // Gives null while another rewind is running. The callbacks run later and capture the fixture:
    // the first counts the rebuild and passes it on to the session, the second puts the scan line
    // on the camera it is given and keeps the reference that alpha() reads.
    K4RPlayBackControler* rewind() {
        return K4RPlayBackControler::create(
            K4RReplayManager::recording,
            [this] {
                ++rebuilds;
                session->revive();
            },
            [this](engine::GameObject& gameplayCam) -> engine::ScreenEffect* {
                scanLines = gameplayCam.addComponent<ScreenScanLine>();
                return scanLines.get();
            });
    }
    // Also 0 when there is no scan line, so a test that expects 0 has to show first that the
    // component was there.
    float alpha() const {
        return scanLines ? scanLines->ScreenMat()->getFloat(K4RPlayBackControler::SCAN_LINE_ALPHA) : 0.0f;
    }
    engine::GameObject* trail() const { return ball->transform()->find("trail")->gameObject(); }
    int rebuilds = 0;
    engine::Ref<ScreenScanLine> scanLines;
};

TEST_F(Rewind, PlaysTheKickBackwardsAndRebuildsItAtTheFirstFrame) {
    world.runFrames(120);
    session->setIsLose(true);
    world.runFrames(200);
    // Keeps the recorded frames readable after the rebuild, whatever the manager's recording
    // points to by then.
    const std::shared_ptr<K4RReplayData> recorded = K4RReplayManager::recording;
    const int n = recorded->frameCount();
    ASSERT_GT(n, 100);
    K4RPlayBackControler* controler = rewind();
    ASSERT_TRUE(controler);
    EXPECT_FALSE(rewind()) << "one rewind at a time";
    EXPECT_TRUE(recorder->recordStop);
    // The first step shows the newest frame and freezes the scene: with the keeper kinematic and
    // the wall's colliders off, physics does not push the bodies away from their recorded poses.
    world.step();
    EXPECT_TRUE(session->isPlayingBack);
    const auto& last = *recorded->frames.back();
    EXPECT_EQ(ball->transform()->position(), last.ballData->pos);
    EXPECT_EQ(session->teamMates[0]->transform()->position(), last.friendsData[0].pos);
    EXPECT_FALSE(ball->enabled());
    EXPECT_TRUE(objects->keeper->getComponent<engine::Rigidbody>()->isKinematic());
    for (engine::Collider* c : session->walls[0]->getComponentsInChildren<engine::Collider>(true))
        EXPECT_FALSE(c->enabled());

    engine::Ref<K4RPlayBackControler> alive = controler;
    // Read after the step that showed the last frame, so t counts from progress 0.
    const double start = engine::Time::time();
    int previous = n - 1;
    bool trailSeen = false;
    while (alive && !alive->isDone()) {
        world.step();
        const double t = engine::Time::time() - start;
        // The step may have finished the rewind or destroyed it, so both are checked again before
        // the current frame is read.
        if (!alive || alive->isDone()) break;
        // Equal is allowed because the schedule slows down towards frame 0. With 321 frames and
        // 138 steps in 2.3 s, the first step goes from 320 to 311, while the last ones stay on 0.
        ASSERT_LE(alive->currentFrame(), previous);
        previous = alive->currentFrame();
        trailSeen |= trail()->activeSelf();
        EXPECT_EQ(ball->transform()->position(),
                  recorded->frames[static_cast<std::size_t>(previous)]->ballData->pos);
        // 1.15 s is step 69 at 60 frames a second; half a frame to each side picks that step alone
        // despite rounding in the summed time.
        if (std::abs(t - 1.15) < 0.5 / 60) {
            EXPECT_EQ(previous, K4RPlayBackControler::frameAt(static_cast<float>(t / 2.3), n));
        }
        ASSERT_LT(t, 2.4) << "done within its time";
    }
    EXPECT_TRUE(trailSeen);
    EXPECT_FALSE(trail()->activeSelf()) << "off on the first frame";
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(session->reviveTime, 1);
    EXPECT_FALSE(session->isPlayingBack);
    EXPECT_FALSE(recorder->recordStop);
    EXPECT_TRUE(ball->enabled());
    EXPECT_FALSE(ball->getComponent<BallBody>()->isKinematic());
    EXPECT_EQ(ball->transform()->position(), recorded->frames[0]->ballData->pos);
    world.step();
    EXPECT_FALSE(K4RPlayBackControler::instance());
    EXPECT_FALSE(sceneInit->enableCam->getComponent<RevivePostEffect>());
    EXPECT_FALSE(sceneInit->enableCam->getComponent<ScreenScanLine>());
}

TEST_F(Rewind, TheScreenEffectRisesHoldsAndIsGoneBeforeTheEnd) {
    world.runFrames(400);  // long enough to rewind past 1.75 s
    rewind();
    world.step();
    ASSERT_TRUE(sceneInit->enableCam->getComponent<RevivePostEffect>());
    ASSERT_TRUE(sceneInit->enableCam->getComponent<ScreenScanLine>());
    const double start = engine::Time::time();
    // Steps to that many seconds after the start, then reads the scan line. Time runs forward, so
    // calls must come in rising order; the 1e-6 keeps rounding in the summed frame times from
    // adding a step.
    auto at = [&](double seconds) {
        while (engine::Time::time() - start < seconds - 1e-6)
            world.step();
        return alpha();
    };
    EXPECT_GT(at(0.3), 0.05f);
    EXPECT_LT(alpha(), 1.0f);
    // Within a frame of the marks: 0.575 s up, held to 1.15 s, 0.575 s down.
    EXPECT_FLOAT_EQ(at(0.6), 1.0f);
    EXPECT_FLOAT_EQ(at(1.12), 1.0f);
    const float saturation = RevivePostEffect::ScreenMat()->getFloat(RevivePostEffect::SATURATION);
    EXPECT_FLOAT_EQ(saturation, 0.5f);
    EXPECT_LT(at(1.5), 1.0f);
    EXPECT_FLOAT_EQ(at(1.76), 0.0f);
}

TEST_F(Rewind, WithoutACameraOrARecordingItStillRebuilds) {
    sceneInit->enableCam = nullptr;
    K4RReplayManager::recording = std::make_shared<K4RReplayData>();
    rewind();
    world.step();
    EXPECT_EQ(rebuilds, 1) << "an empty recording goes straight to its end";
    EXPECT_EQ(session->reviveTime, 1);
    world.step();
    EXPECT_FALSE(K4RPlayBackControler::instance());
}

TEST_F(Rewind, ALongFrameEndsTheRewindInsteadOfSendingItBack) {
    world.runFrames(90);
    rewind();
    world.step();
    // 200 / 60 is about 3.3 s, or p = 1.45. The even power grows again past p = 1: unclamped, 90
    // frames would give 89 * 0.45^4, about frame 4, instead of the end.
    engine::Time::setTimeScale(200);  // one frame of more than 3 s
    world.step();
    engine::Time::setTimeScale(1);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(Rewind, BodiesThatJoinedLaterStayWhereTheyAre) {
    world.runFrames(30);
    engine::GameObject* late = buildFieldPlayer(world);
    late->transform()->setPosition({9, 0, 9});
    // No step runs between this and the rewind, so the recorded frames have no entry for the last
    // team mate and posing must stop at the recorded count.
    session->teamMates.emplace_back(late);
    rewind();
    world.runFrames(200);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(late->transform()->position(), (engine::Vector3{9, 0, 9}));
}

}  // namespace
