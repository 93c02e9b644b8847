// The drag that aims the player's shot, played by a finger through the fixed camera behind the ball.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ShotFixture.h"
#include "ai/field/PlayerJumpUpAI.h"
#include "controls/AIStateKinds.h"
#include "controls/Cone.h"
#include "controls/DragBallDirtection.h"
#include "controls/PlayerShootControl.h"
#include "controls/TouchBallPanel.h"
#include "core/APlayer.h"
#include "core/BaseAI.h"
#include "core/Layers.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Mathf;
using engine::Vector3;

namespace {

// The kicker's shot states as the shot input reads them.
class ShotState : public BaseAI, public ShootAIKind {};
class RunShotState : public BaseAI, public RunShootAIKind {
public:
    bool aimed = true;  // facing down the line to goal
    bool useRestrainAngle() const override { return aimed; }
};

// A button over the whole screen, on the interface's layer, with the event system that hits it.
engine::GameObject* buttonEverywhere(engine::World& world) {
    world.createObject("EventSystem")->addComponent<engine::EventSystem>();
    engine::GameObject* canvas = world.createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* button = engine::GameObject::create("button");
    auto* rect = button->addComponent<engine::RectTransform>();
    button->transform()->setParent(canvas->transform(), false);
    rect->setAnchors({0, 0}, {1, 1});
    rect->setSizeDelta({0, 0});
    button->addComponent<engine::Image>();
    button->setLayer(Layers::getLayerMask(Layers::UI));
    engine::Canvas::forceUpdateCanvases();
    return button;
}

struct Result {
    Vector3 dir;
    float power;
};

class DragInput : public ShotFixture {
protected:
    DragBallDirtection* makeDrag(bool restrain = false) {
        DragBallDirtection* d = DragBallDirtection::create([this](Vector3 dir, float power) {
            results.push_back({dir, power});
        });
        d->restrainToShootDir = restrain;
        world.step();  // it starts
        return d;
    }
    // A drag of `length` times full power's length, `degrees` off straight at the goal (positive to the
    // right), over `frames` frames. The finger moves the opposite way, toward the camera.
    void aim(DragBallDirtection& d, float length, float degrees, int frames) {
        const Vector3 shot = engine::Quaternion::Euler(0, degrees, 0) * Vector3::forward;
        const Vector3 press = ballPos() + Vector3{0, 0, -1.5f};
        drag({press.x, 0, press.z}, Vector3{press.x, 0, press.z} - shot * (length * d.maxDragDis), frames);
    }

    // The camera looks level: the top of the picture is sky.
    void lookAtTheSky() { camera->transform()->setRotation(engine::Quaternion::identity); }

    std::vector<Result> results;
};

// Without a gameplay camera there is no ground to measure a drag on: the input stays off rather than
// divide by a zero length.
TEST_F(DragInput, WithoutAGameplayCameraTheInputStaysOff) {
    KickSceneInit::instance()->enableCam.reset();
    platform::test::LogCapture log;
    DragBallDirtection* d = makeDrag();
    EXPECT_TRUE(log.contains("no view of the ground"));
    EXPECT_FALSE(d->enabled());
    const Vector3 press{0, 0, ballPos().z - 1.5f};
    drag(press, press + Vector3{0, 0, -2}, 30);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(d->isDragingBall());
}

TEST_F(DragInput, FullPowerIsANinthOfTheViewsDepthOnTheGround) {
    DragBallDirtection* d = makeDrag();
    EXPECT_NEAR(d->maxDragDis, DragBallDirtection::getMaxDragDis(), 1e-6);
    EXPECT_GT(d->maxDragDis, 2.0f);
    EXPECT_LT(d->maxDragDis, 4.0f);
    EXPECT_FALSE(d->isDragingBall());
}

// Accepted or refused by the drag's length (in full power's lengths), its time and its angle to the goal.
TEST_F(DragInput, ReleaseIsAcceptedOrRefusedByLengthTimeAndSector) {
    struct Case {
        float length;
        int frames;
        float degrees;
        bool restrain;
        bool accepted;
        float power;
    } cases[] = {
        {0.05f, 30, 0, false, false, 0},  // inside the dead zone
        {0.09f, 30, 0, false, false, 0},
        {0.12f, 30, 0, false, true, 0.12f},
        {0.6f, 30, 0, false, true, 0.6f},
        {1.7f, 30, 0, false, true, 1},       // beyond full power: still 1
        {0.99f, 9, 0, false, true, 0.99f},   // a 0.15 s flick that reaches 99 % goes
        {0.97f, 9, 0, false, false, 0},      // one short of 98 % does not
        {0.97f, 13, 0, false, true, 0.97f},  // slower than 0.2 s it goes
        {0.6f, 30, 40, true, true, 0.6f},    // inside the goal sector
        {0.6f, 30, 75, true, false, 0},      // outside it
        {0.6f, 30, -75, true, false, 0},
        {0.6f, 30, 75, false, true, 0.6f},  // the sector only binds when asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " frames " << c.frames << " degrees "
                                        << c.degrees << " restrain " << c.restrain);
        results.clear();
        DragBallDirtection* d = makeDrag(c.restrain);
        aim(*d, c.length, c.degrees, c.frames);
        ASSERT_EQ(results.size(), c.accepted ? 1u : 0u);
        if (c.accepted) {
            EXPECT_NEAR(results[0].power, c.power, 0.01f);
            const float yaw = std::atan2(results[0].dir.x, results[0].dir.z) * Mathf::Rad2Deg;
            EXPECT_NEAR(yaw, c.degrees, 0.5f);
            EXPECT_NEAR(results[0].dir.magnitude(), 1, 1e-5f);
            world.step();  // the accepted input is gone
            EXPECT_EQ(DragBallDirtection::instance(), nullptr);
        } else {
            EXPECT_EQ(DragBallDirtection::instance(), d);  // the player may drag again
            EXPECT_FALSE(d->isDragingBall());
            EXPECT_FALSE(d->da->visible());
            engine::destroy(d->gameObject());
            world.step();
        }
    }
}

// Exactly a tenth of full power's length shows the arrow, but a release needs more than a tenth.
TEST_F(DragInput, ExactlyTheDeadZoneShowsTheArrowButIsRefused) {
    DragBallDirtection* d = makeDrag();
    d->maxDragDis = 5;  // 0.5 m is then exactly a tenth
    d->onStartDrag({0, ballPos().y, 16}, true);
    d->refreshView({0, ballPos().y, 16.5f});
    EXPECT_TRUE(d->dragLongEnough());
    EXPECT_TRUE(d->da->visible());
    lookAtTheSky();  // the release falls back on the last ground point
    finger->move({960, 1070});
    world.step();
    EXPECT_FALSE(d->isMeetMinDragDis());
    world.runFrames(20);
    finger->release();
    world.step();
    EXPECT_TRUE(results.empty());
}

TEST_F(DragInput, AReleaseOutsideTheSectorFlashesTheConeAndTheLinesTurnRed) {
    DragBallDirtection* d = makeDrag(true);
    const Vector3 press{0, 0, ballPos().z - 1.5f};
    const Vector3 wide = engine::Quaternion::Euler(0, 80, 0) * Vector3::forward;
    finger->press(screenOf(press));
    world.step();
    finger->move(screenOf(press - wide * d->maxDragDis * 0.5f));
    world.runFrames(20);
    EXPECT_TRUE(d->_restrainLine->visible());
    EXPECT_TRUE(d->_restrainLine->isOutOfRange());
    finger->move(screenOf(press + Vector3{0, 0, -d->maxDragDis * 0.5f}));
    world.step();
    EXPECT_FALSE(d->_restrainLine->isOutOfRange());  // white again at once
    finger->move(screenOf(press - wide * d->maxDragDis * 0.5f));
    world.step();
    finger->release();
    world.step();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(d->cone->visible());
    // The cone spans the sector, centred on the goal.
    const DragBallDirtection::Sector s =
        DragBallDirtection::sector(ballPos(), objects->leftPostTrans->position(),
                                   objects->rightPostTrans->position(), 20, 100 * Mathf::Deg2Rad);
    EXPECT_NEAR(d->cone->anglefov, (s.maxRadian - s.minRadian) * Mathf::Rad2Deg / 2, 1e-3f);
    EXPECT_NEAR(d->cone->degreeY, 0, 1e-3f);
    world.runFrames(70);  // one flash lasts about a second
    EXPECT_FALSE(d->cone->visible());
}

// The sector spans the posts plus `extra` on each side, widened evenly to the narrowest allowed.
TEST_F(DragInput, GoalSectorLimits) {
    const Vector3 left{-3.75f, 0, 40}, right{3.75f, 0, 40};
    struct Case {
        Vector3 ball;
        float extra;
        float minDegrees;
        float lo, hi;  // degrees
    } cases[] = {
        {{0, 0, 20}, 20, 100, 40, 140},      // the posts are 21 degrees apart: widened to 100
        {{0, 0, 20}, 20, 0, 59.4f, 120.6f},  // a run-up's sector: the posts plus 20 on each side
        {{0, 0, 36}, 8, 0, 38.8f, 141.2f},   // close in, the posts themselves span 86.1 degrees
        {{10, 0, 30},
         15,
         65,
         100.5f,
         165.5f},  // off to the right: 52 degrees widened to a corner camera's 65
    };
    for (const Case& c : cases) {
        const auto s =
            DragBallDirtection::sector(c.ball, left, right, c.extra, c.minDegrees * Mathf::Deg2Rad);
        EXPECT_NEAR(s.minRadian * Mathf::Rad2Deg, c.lo, 0.1f);
        EXPECT_NEAR(s.maxRadian * Mathf::Rad2Deg, c.hi, 0.1f);
    }
    // Straight back (-90 degrees) is read past 360 against a sector from a positive angle.
    EXPECT_NEAR(DragBallDirtection::getNowRadian(Vector3::back, 0.5f) * Mathf::Rad2Deg, 270, 1e-3f);
    EXPECT_NEAR(DragBallDirtection::getNowRadian(Vector3::back, -0.5f) * Mathf::Rad2Deg, -90, 1e-3f);
}

TEST_F(DragInput, CornorCameraLengthensFullPowerAndWidensTheSector) {
    const float plain = makeDrag()->maxDragDis;
    engine::destroy(DragBallDirtection::instance()->gameObject());
    world.step();
    useCamera<FakeCornorCam>();
    DragBallDirtection* d = makeDrag(true);
    EXPECT_NEAR(d->maxDragDis, plain * 1.2f, 1e-4f);
    EXPECT_NEAR(d->_minRestrainAngle * Mathf::Rad2Deg, 65, 1e-3f);
}

TEST_F(DragInput, ARunningShotKeepsToThePostsPlusItsOwnMargin) {
    engine::GameObject* kicker = world.createObject("kicker");
    kicker->addComponent<APlayer>();
    auto* run = kicker->getComponent<APlayer>()->setAI<RunShotState>();
    session->playerKicker = kicker;
    kicker->transform()->setPosition({0, 0, 19});
    kicker->transform()->setForward(Vector3::forward);  // facing the goal
    DragBallDirtection* d = makeDrag(true);
    EXPECT_EQ(d->_minRestrainAngle, 0);
    EXPECT_EQ(d->extra, 8);
    engine::destroy(d->gameObject());
    world.step();
    run->aimed = false;
    EXPECT_EQ(makeDrag(true)->extra, 15);
}

TEST_F(DragInput, NoDragStartsOverTheInterfaceOffTheGroundOrWhileControlIsOff) {
    DragBallDirtection* d = makeDrag();
    engine::GameObject* button = buttonEverywhere(world);
    aim(*d, 0.6f, 0, 30);
    EXPECT_TRUE(results.empty());
    button->setActive(false);

    const engine::Quaternion pose = camera->transform()->rotation();
    lookAtTheSky();
    finger->press({960, 1070});  // the ray misses the ground
    world.step();
    EXPECT_FALSE(d->isDragingBall());
    finger->release();
    world.step();
    camera->transform()->setRotation(pose);

    session->isControlEnable = false;
    aim(*d, 0.6f, 0, 30);
    EXPECT_TRUE(results.empty());
    session->isControlEnable = true;
    engine::Time::setTimeScale(0);
    aim(*d, 0.6f, 0, 30);
    engine::Time::setTimeScale(1);
    EXPECT_TRUE(results.empty());
    aim(*d, 0.6f, 0, 30);
    EXPECT_EQ(results.size(), 1u);
}

// The kicker's hand-over creates the input once; a second one keeps it and its callback. The accepted
// drag writes the shot and opens the touch-ball panel.
TEST_F(DragInput, HandOverMakesOneInputAndItsReleaseOpensThePanel) {
    engine::GameObject* control = world.createObject("PlayerShootControl");
    auto* shotControl = control->addComponent<PlayerShootControl>();
    world.runFrames(2);
    ASSERT_TRUE(shotControl->subscribed());
    session->teamMates = {world.createObject("striker")};
    session->onRecieveBallHandler.invoke();
    DragBallDirtection* d = DragBallDirtection::instance();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->restrainToShootDir);  // a lone striker keeps to the goal
    session->onRecieveBallHandler.invoke();
    EXPECT_EQ(DragBallDirtection::instance(), d);
    world.step();
    aim(*d, 0.5f, 10, 30);
    EXPECT_TRUE(session->powerAndDirSelected);
    EXPECT_NEAR(session->powerPercent, 0.5f, 0.01f);
    EXPECT_NEAR(std::atan2(session->shootDir.x, session->shootDir.z) * Mathf::Rad2Deg, 10, 0.5f);
    world.step();
    EXPECT_NE(world.findObjectOfType<TouchBallPanel>(), nullptr);
    EXPECT_EQ(DragBallDirtection::instance(), nullptr);
}

// Who holds the ball decides whether the shot keeps to the goal sector.
TEST_F(DragInput, RestraintFollowsTheHoldersState) {
    engine::GameObject* control = world.createObject("PlayerShootControl");
    control->addComponent<PlayerShootControl>();
    world.runFrames(2);
    engine::GameObject* holder = world.createObject("holder");
    auto* player = holder->addComponent<APlayer>();
    session->setHoldingBallTeamMate(holder);
    session->teamMates = {holder, world.createObject("mate")};
    auto restrained = [&] {
        session->onRecieveBallHandler.invoke();
        DragBallDirtection* d = DragBallDirtection::instance();
        const bool r = d && d->restrainToShootDir;
        if (d) engine::destroy(d->gameObject());
        world.step();
        return r;
    };
    EXPECT_FALSE(restrained());  // no shot state, two team-mates
    auto* shot = player->setAI<ShotState>();
    EXPECT_FALSE(restrained());
    shot->estAcceptBallReachTime = 0.4f;  // a first-time shot
    EXPECT_TRUE(restrained());
    shot = player->setAI<ShotState>();
    shot->needRestrainAngle = true;
    EXPECT_TRUE(restrained());
    player->setAI<PlayerJumpUpAI>();
    session->teamMates = {holder};
    EXPECT_FALSE(restrained());  // a header never, even alone
}

}  // namespace
