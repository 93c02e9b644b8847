// The celebration camera round the scorer and the montage camera of the first-run replay.
#include <gtest/gtest.h>

#include <map>

#include "GameplayCamTest.h"
#include "core/K4RReplayEventData.h"
#include "core/K4RReplayManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "kick/cam/CeleCam.h"
#include "kick/cam/MontageCam.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// A recording being played back: its frame is the test's, and it holds one event of each type given, at
// the frame given.
class ScriptedReplay : public K4RReplayManager {
public:
    void awake() override {
        K4RReplayManager::awake();
        recording = std::make_shared<K4RReplayData>();
    }
    void setEvents(const std::map<int, int>& firstOf) {
        recording->events.clear();
        for (const auto& [type, frame] : firstOf)
            recording->events.push_back(std::make_shared<const K4RReplayEventData>(type, frame));
    }
};

Vector3 flat(Vector3 v) {
    return {v.x, 0, v.z};
}

class CelebrationCams : public GameplayCamTest {
protected:
    // The scorer at the point, facing along the yaw, and the celebration camera started on him.
    CeleCam* celebrate(Vector3 at, float yaw) {
        player = scorer(at);
        player->transform()->setRotation(Quaternion::Euler(0, yaw, 0));
        facing = flat(player->transform()->forward());
        session->setIsWin(true);
        CeleCam* cele = CeleCam::create();
        world.step();
        return cele;
    }
    Vector3 camAt(const CeleCam& cele) const { return cele.cam->transform()->position(); }
    engine::Rigidbody& body() const { return *player->getComponent<APlayer>()->rig; }

    engine::GameObject* player = nullptr;
    Vector3 facing;  // the scorer's when the camera started; his run turns him at once
};

TEST_F(CelebrationCams, TheCameraStartsAtLeast60DegreesOffTheScorersFacing) {
    // The scorer at (0, 30) sees the camera start behind him, away from the goal (yaw 180).
    const struct {
        float yaw;
        float angle;  // between the scorer's facing and the camera, seen from him
    } cases[] = {{180, 60}, {200, 60}, {150, 60}, {100, 80}, {0, 180}, {300, 120}};
    for (const auto& c : cases) {
        CeleCam* cele = celebrate({0, 0, 30}, c.yaw);
        ASSERT_NE(cele, nullptr);
        const engine::Transform& target = *cele->targetPlayerTrans;
        const Vector3 toCam = flat(camAt(*cele) - target.position());
        // One frame of swinging towards his front has gone by.
        EXPECT_NEAR(Vector3::Angle(toCam, facing), c.angle, 1.0f) << "yaw " << c.yaw;
        EXPECT_NEAR(toCam.magnitude(), cele->keepDis, 1e-3f);
        engine::destroy(cele->gameObject());
        world.step();
    }
}

TEST_F(CelebrationCams, TheCameraSinksAndLooksUpOver4Point5Seconds) {
    CeleCam* cele = celebrate({-4, 0, 31}, 150);
    EXPECT_NEAR(camAt(*cele).y, 2.9f, 0.05f);
    EXPECT_NEAR(cele->cam->transform()->eulerAngles().x, 17.83f, 0.1f);
    while (engine::Time::time() - cele->_startTime < 4.55f)
        world.step();
    EXPECT_NEAR(camAt(*cele).y, 0.7f, 1e-4f);
    EXPECT_NEAR(cele->cam->transform()->eulerAngles().x, 355, 1e-2f);
}

TEST_F(CelebrationCams, AfterTheSlideTheCameraStopsMovingAndZooming) {
    CeleCam* cele = celebrate({-4, 0, 31}, 150);
    celebration(player)->slide();
    body().setVelocity({3, 0, -3});
    world.runFrames(20);
    EXPECT_TRUE(cele->isSliding());
    EXPECT_FALSE(cele->isSlideEnd());
    EXPECT_LT(cele->cam->fieldOfView, cele->_orgFOV);
    // The slide runs out: the scorer lies still in his pose.
    body().setVelocity(Vector3::zero);
    body().setIsKinematic(true);
    world.step();
    ASSERT_TRUE(cele->isSlideEnd());
    const Vector3 at = camAt(*cele);
    const float fov = cele->cam->fieldOfView;
    world.runFrames(60);
    EXPECT_EQ(camAt(*cele), at);
    EXPECT_EQ(cele->cam->fieldOfView, fov);
}

TEST_F(CelebrationCams, InAReplayTheSlideFollowsTheRecordedFrames) {
    auto* replay = world.createObject("K4RReplayManager")->addComponent<ScriptedReplay>();
    engine::GameObject* kicker = world.createObject("kicker");
    kicker->transform()->setPosition({3, 0, 28});
    replay->friendsForReplay.push_back(kicker->transform());
    KickSession::isReplay = true;
    CeleCam* cele = CeleCam::create();
    world.step();
    EXPECT_EQ(cele->targetPlayerTrans.get(), kicker->transform());
    const struct {
        int frame;
        bool sliding, ended;
        float progress;
    } cases[] = {{300, false, false, 0},
                 {305, true, false, 1},
                 {360, true, false, 1 - 55 / 175.0f},
                 {450, true, false, 1 - 145 / 175.0f},
                 {451, false, true, 0}};
    for (const auto& c : cases) {
        replay->setCurrentFrame(c.frame);
        EXPECT_EQ(cele->isSliding(), c.sliding) << c.frame;
        EXPECT_EQ(cele->isSlideEnd(), c.ended) << c.frame;
        if (c.sliding) {
            EXPECT_NEAR(cele->slideProgress(), c.progress, 1e-5f) << c.frame;
        }
    }
}

class MontageCamTest : public CelebrationCams {
protected:
    void SetUp() override {
        CelebrationCams::SetUp();
        replay = world.createObject("K4RReplayManager")->addComponent<ScriptedReplay>();
        kicker = world.createObject("kicker");
        kicker->transform()->setPosition({2, 0, 20});
        replay->friendsForReplay.push_back(kicker->transform());
        ballObject->transform()->setPosition({1.5f, BallTemplate::radius, 21});
        KickSession::isReplay = true;
    }
    Vector3 camAt(const MontageCam& m) const { return m.camTrans->position(); }

    ScriptedReplay* replay = nullptr;
    engine::GameObject* kicker = nullptr;
};

TEST_F(MontageCamTest, SideThenRearAtTheNinetyThirdTickThenTheBallFromTheShotThenTheCelebration) {
    replay->setEvents({{K4RReplayEventData::KICK_EFFECT, 200}, {K4RReplayEventData::WIN, 300}});
    MontageCam* montage = MontageCam::create();
    world.step();  // starts: one tick
    ASSERT_NE(montage, nullptr);
    EXPECT_EQ(montage->shootFrame, 200);
    EXPECT_EQ(montage->goalFrame, 330);
    // The ball lies left of the kicker: the camera stands on his right.
    EXPECT_EQ(montage->dir, Vector3::right);
    const Vector3 side = kicker->transform()->position() + Vector3{0, 2.5f, 0} + Vector3::right * 5;
    EXPECT_NEAR((camAt(*montage) - side).magnitude(), 0, 1e-4f);
    while (montage->_frame < MontageCam::kRearViewTick - 1)
        world.step();
    EXPECT_NEAR((camAt(*montage) - side).magnitude(), 0, 1e-4f);
    world.step();
    const Vector3 rear = kicker->transform()->position() + Vector3{0, 2.5f, -2.5f};
    const float before = (side - rear).magnitude();
    EXPECT_LT((camAt(*montage) - rear).magnitude(), before - 0.05f);
    // The shot: the camera goes to the ball.
    world.runFrames(60);
    replay->setCurrentFrame(200);
    const Vector3 ballView = ballObject->transform()->position() + Vector3{0, 2.5f, -1.5f};
    const float far = (camAt(*montage) - ballView).magnitude();
    world.runFrames(30);
    EXPECT_LT((camAt(*montage) - ballView).magnitude(), far * 0.6f);
    // 30 frames after the win the celebration camera takes over.
    replay->setCurrentFrame(329);
    world.step();
    EXPECT_EQ(world.findObjectOfType<CeleCam>(), nullptr);
    replay->setCurrentFrame(330);
    world.runFrames(2);
    EXPECT_EQ(world.findObjectOfType<MontageCam>(), nullptr);
    EXPECT_NE(world.findObjectOfType<CeleCam>(), nullptr);
}

TEST_F(MontageCamTest, ARecordingWithoutItsEventsStaysOnTheKicker) {
    MontageCam* montage = MontageCam::create();
    replay->setCurrentFrame(1000);
    world.runFrames(400);
    ASSERT_EQ(world.findObjectOfType<MontageCam>(), montage);
    const Vector3 rear = kicker->transform()->position() + Vector3{0, 2.5f, -2.5f};
    EXPECT_LT((camAt(*montage) - rear).magnitude(), 0.1f);
    EXPECT_EQ(world.findObjectOfType<CeleCam>(), nullptr);
}

}  // namespace
