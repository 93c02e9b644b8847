// The touch-ball panel: the close-up, the magnified ball, the tap and its hand-over to the shot.
#include <gtest/gtest.h>

#include <cmath>

#include "ShotFixture.h"
#include "career/Cookie.h"
#include "career/K4RGlobalCookie.h"
#include "career/TalentsUtil.h"
#include "content/ShotTemplates.h"
#include "controls/BigBall3D.h"
#include "controls/BulletTimeTallentControler.h"
#include "controls/TouchBallPanel.h"
#include "core/APlayer.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/MeshRenderer.h"

using engine::Vector2;
using engine::Vector3;

namespace {

class TouchPanel : public ShotFixture {
protected:
    void TearDown() override {
        K4RGlobalCookie::reset();
        ShotFixture::TearDown();
    }
    // The panel for a shot straight at the goal, started.
    TouchBallPanel* open(float power = 0.8f) {
        session->shootDir = Vector3::forward;
        session->powerPercent = power;
        session->powerAndDirSelected = true;
        engine::GameObject* go = world.instantiate(TouchBallPanel::TEMPLATE);
        world.step();
        return go->getComponent<TouchBallPanel>();
    }
    BigBall3D* big(TouchBallPanel* panel) const { return panel->bigBall.get(); }
    Vector2 centreOnScreen(BigBall3D* b) const {
        Vector3 c = b->cam->worldToScreenPoint(b->transform()->position());
        return {c.x, c.y};
    }
    float radiusOnScreen(BigBall3D* b) const {
        return b->cam->worldToScreenPoint(b->transform()->position() + Vector3::up * b->ballRadius).y -
               centreOnScreen(b).y;
    }
    // Frames until the shot data reaches the ball (at most limit).
    int framesUntilShotData(int limit = 60) {
        for (int f = 1; f <= limit; ++f) {
            world.step();
            if (session->touchedBigBall) return f;
        }
        return -1;
    }
    static void obtain(TalentsID id) {
        K4RGlobalStatusVO career;
        career.talents.push_back({static_cast<int>(id), true});
        K4RGlobalCookie::setCurrentLeagueData(career);
    }
};

TEST_F(TouchPanel, TheCloseUpReplacesTheGameplayViewUntilThePanelCloses) {
    int starts = 0, ends = 0;
    session->onTouchBigBallStart.add([&] { ++starts; });
    session->onTouchBigBallEnd.add([&] { ++ends; });
    engine::GameObject* near = world.createObject("near");
    near->addComponent<APlayer>();
    auto* nearMesh = near->addComponent<engine::MeshRenderer>();
    near->transform()->setPosition(ballPos() + Vector3{2, 0, 1});
    engine::GameObject* far = world.createObject("far");
    far->addComponent<APlayer>();
    auto* farMesh = far->addComponent<engine::MeshRenderer>();
    far->transform()->setPosition(ballPos() + Vector3{8, 0, 10});
    session->teamMates = {near};
    session->enemeysAndKeeper = {far};

    TouchBallPanel* panel = open();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(camera->enabled());
    ASSERT_TRUE(panel->_pitchCam);
    EXPECT_TRUE(panel->_pitchCam->enabled());
    const engine::Transform* cam = panel->_pitchCam->transform();
    EXPECT_TRUE(
        Vector3::Approximately(cam->position(), {0, TouchBallPanelLook::camHeight, 20 - 0.65f}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(cam->forward(), Vector3::forward, 1e-5f));
    EXPECT_FALSE(nearMesh->enabled());
    EXPECT_TRUE(farMesh->enabled());
    EXPECT_FALSE(panel->gameObject()->transform()->find("hitPoint")->gameObject()->activeSelf());

    engine::destroy(panel->gameObject());
    world.step();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(nearMesh->enabled());
}

// A free kick's first shot: the magnified ball rests at the bottom centre and waits.
TEST_F(TouchPanel, TheTouchPointIsTheTapsOffsetInTheBallsRadiiOnTheScreen) {
    TouchBallPanel* panel = open();
    BigBall3D* b = big(panel);
    EXPECT_EQ(b->posRatio, (Vector2{0, 0}));
    EXPECT_EQ(b->_vel, Vector3::zero);
    world.runFrames(30);
    EXPECT_FALSE(b->isOut);
    const Vector2 c = centreOnScreen(b);
    EXPECT_NEAR(c.x, 960, 0.5f);
    const float r = radiusOnScreen(b);
    EXPECT_GT(r, 100);
    // The camera's projected radius of the ball agrees with the panel's measure, for a ball so near.
    EXPECT_NEAR(b->cam->projectedRadius(b->transform()->position(), b->ballRadius), r, r * 0.02f);

    struct Case {
        Vector2 offset;  // in radii
    } cases[] = {{{0, 0}}, {{0.97f, 0}}, {{-0.97f, 0}}, {{0, -0.6f}}, {{0.4f, 0.4f}}};
    for (const Case& k : cases) {
        const std::optional<Vector2> t = b->touchPointAt({c.x + k.offset.x * r, c.y + k.offset.y * r, 0});
        ASSERT_TRUE(t);
        EXPECT_NEAR(t->x, k.offset.x, 1e-3f);
        EXPECT_NEAR(t->y, k.offset.y, 1e-3f);
        // The point of the ball's face that a tap there strikes: on the ball, seen at that touch point.
        const std::optional<Vector3> face = b->pointAt(k.offset);
        ASSERT_TRUE(face);
        EXPECT_NEAR(Vector3::Distance(*face, b->transform()->position()), b->ballRadius, 1e-4f);
        const std::optional<Vector2> seen = b->touchPointAt(b->cam->worldToScreenPoint(*face));
        ASSERT_TRUE(seen);
        EXPECT_NEAR(seen->x, k.offset.x, 2e-3f);
        EXPECT_NEAR(seen->y, k.offset.y, 2e-3f);
    }
    EXPECT_FALSE(b->pointAt({1.5f, 0}));
    // Beside the ball is no tap; on it, the tap is the shot's touch point.
    tap({c.x + 1.5f * r, c.y});
    EXPECT_FALSE(session->choosedTouchPoint);
    EXPECT_TRUE(b->_clickedOutside);
    tap({c.x + 0.5f * r, c.y - 0.25f * r});
    EXPECT_TRUE(session->choosedTouchPoint);
    EXPECT_NEAR(session->touchPoint.x, 0.5f, 2e-3f);
    EXPECT_NEAR(session->touchPoint.y, -0.25f, 2e-3f);
    EXPECT_FALSE(b->enabled());  // it stops
    EXPECT_TRUE(panel->clickedBall);
    tap(c);  // a second tap changes nothing
    EXPECT_NEAR(session->touchPoint.x, 0.5f, 2e-3f);
}

// With vibration the tap hands over quicker (0.35 s to close, 0.45 s to the shot) than with its sound
// (0.5 s and 0.6 s).
TEST_F(TouchPanel, HandOverTimingsWithAndWithoutVibration) {
    for (bool vibration : {false, true}) {
        SCOPED_TRACE(vibration ? "vibration" : "sound");
        Cookie::setVibrationOn(vibration ? 1 : 0);
        session->reset();
        session->playerControlTime = 0;
        sounds->played.clear();
        TouchBallPanel* panel = open();
        engine::Ref<engine::GameObject> panelObject(panel->gameObject());
        const Vector2 c = centreOnScreen(big(panel));
        finger->press(c);
        world.step();
        finger->release();
        int closedAt = -1;
        int dataAt = -1;
        for (int f = 1; f <= 60 && dataAt < 0; ++f) {
            world.step();
            if (closedAt < 0 && !panelObject) closedAt = f;
            if (session->touchedBigBall) dataAt = f;
        }
        // Counted from the frame of the tap.
        EXPECT_EQ(closedAt, vibration ? 21 : 30);
        EXPECT_EQ(dataAt, vibration ? 27 : 36);
        EXPECT_EQ(session->playerControlTime, 1);
        EXPECT_EQ(sounds->count(SoundManager::clickBall), vibration ? 0 : 1);
        EXPECT_TRUE(Vector3::Approximately(
            shoot()->preparedForce(), Vector3::forward * (shoot()->maxForce * (0.7f * 0.8f + 0.3f)), 1e-5f));
    }
}

// A ball arriving moves across the close-up; never tapped it leaves the view, a missed touch.
TEST_F(TouchPanel, AMissedTouchLetsTheRealBallFlyOnOnce) {
    session->shootedNum = 1;  // not the still ball's first shot
    session->setLastBallVel({4, 0, 6});
    TouchBallPanel* panel = open();
    engine::Ref<engine::GameObject> panelObject(panel->gameObject());
    BigBall3D* b = big(panel);
    EXPECT_EQ(b->posRatio.x, -1);  // from the side the ball comes from
    EXPECT_GT(b->_vel.x, 0);
    const float speed = engine::Mathf::Lerp(0.23f, 0.32f, std::hypot(4.0f, 6.0f) / 20);
    EXPECT_NEAR(b->initSpd, speed, 1e-5f);
    int frames = 0;
    while (panelObject && frames < 60 * 20) {
        world.step();
        ++frames;
    }
    ASSERT_FALSE(panelObject);
    EXPECT_GT(frames, 60);
    EXPECT_TRUE(session->dontCatchBall);
    EXPECT_EQ(session->playerControlTime, 1);
    EXPECT_FALSE(session->choosedTouchPoint);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(Vector3::Approximately(body->velocity(), {4, 0, 6}, 0.2f));
    // Power 0 and the centre: the weakest clean strike, should a state still strike it.
    EXPECT_TRUE(Vector3::Approximately(shoot()->preparedForce(),
                                       Vector3::forward * (shoot()->maxForce * 0.3f), 1e-5f));
    world.runFrames(10);
    EXPECT_EQ(session->playerControlTime, 1);
}

TEST_F(TouchPanel, BulletTimeStartsOnTheFirstMissBesideAMovingBallOnly) {
    obtain(TalentsID::BULLET_TIME);
    auto controlers = [&] { return world.findObjectsOfType<BulletTimeTallentControler>().size(); };
    TouchBallPanel* still = open();  // resting: nothing to slow
    const Vector2 c = centreOnScreen(big(still));
    tap({c.x, c.y + 3 * radiusOnScreen(big(still))});
    EXPECT_EQ(controlers(), 0u);
    engine::destroy(still->gameObject());
    world.step();

    session->shootedNum = 1;
    session->setLastBallVel({-3, 0, 6});
    TouchBallPanel* moving = open();
    EXPECT_EQ(big(moving)->posRatio.x, 1);
    const Vector2 m = centreOnScreen(big(moving));
    tap({m.x, m.y + 3 * radiusOnScreen(big(moving))});
    EXPECT_EQ(controlers(), 1u);
    EXPECT_EQ(world.findObjectOfType<BulletTimeTallentControler>()->ball, big(moving));
    tap({m.x, m.y + 3 * radiusOnScreen(big(moving))});
    EXPECT_EQ(controlers(), 1u);
}

TEST_F(TouchPanel, AtTheGoalLineFromTheLeftAndAHeaderFloatsHigher) {
    body->setPosition({2, BallTemplate::radius, 39.5f});
    session->shootedNum = 1;
    session->setLastBallVel({-3, 0, 6});
    TouchBallPanel* panel = open();
    EXPECT_EQ(big(panel)->posRatio.x, -1);
    engine::destroy(panel->gameObject());
    world.step();

    body->setPosition({0, 1.9f, 30});
    session->usingHead = true;
    session->setLastBallVel({0, -2, 8});
    panel = open();
    BigBall3D* b = big(panel);
    EXPECT_NEAR(panel->_pitchCam->transform()->position().y, 1.35f, 1e-5f);
    EXPECT_NEAR(b->ballRadius, TouchBallPanelLook::bigBallRadius * 0.75f, 1e-6f);
    EXPECT_NEAR(b->transform()->localScale().x, 0.75f, 1e-6f);
    EXPECT_EQ(b->posRatio.y, 0.55f);
    EXPECT_EQ(b->_vel.y, 0.5f);
    EXPECT_EQ(b->gravity, 0.7f);
    EXPECT_NEAR(b->initSpd, engine::Mathf::Lerp(0.25f, 0.35f, 8.0f / 20), 1e-5f);
}

}  // namespace
