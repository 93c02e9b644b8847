// The orthographic forward camera and its layout tool, which no scene places yet.
#include <gtest/gtest.h>

#include "GameplayCamTest.h"
#include "engine/camera/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "kick/cam/ForwardCamPers.h"
#include "kick/cam/TestForwardCamPers.h"

using engine::Vector3;

namespace {

class ForwardCamPersTest : public GameplayCamTest {
protected:
    // Behind the ball looking down at the goal, orthographic.
    engine::GameObject* orthographicCamera() {
        engine::GameObject* go = world.createObject("ForwardCamPers");
        go->transform()->setPosition({0, 30, -20});
        go->transform()->setEulerAngles({35, 0, 0});
        auto* camera = go->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 12;
        return go;
    }
    ForwardCamPers* enablePers(KickType kind, ForwardCamType type) {
        KickLevelData d;
        d.kickType = kind;
        d.forwardCamType = type;
        d.ballPos = {0.5f, 0.5f, 0.5f};
        useLevelData(d);
        auto* cam = orthographicCamera()->addComponent<ForwardCamPers>();
        cam->init();
        cam->putBall(door, ballObject);
        return cam;
    }
};

TEST_F(ForwardCamPersTest, PlacementBoundsAndBall) {
    ForwardCamPers* middle = enablePers(KickType::NORMAL, ForwardCamType::MIDDLE);
    const float h = middle->camW / 2;
    EXPECT_GT(h, 10);
    EXPECT_FLOAT_EQ(middle->transform()->position().x, 0);
    // Its bounds take z as the fraction from the far edge to the near edge.
    EXPECT_FLOAT_EQ(middle->getMaxX(0), middle->topRight.x);
    EXPECT_FLOAT_EQ(middle->getMinX(1), middle->bottomLeft.x);
    EXPECT_FLOAT_EQ(middle->camMaxZ(), middle->topLeft.z);
    EXPECT_FLOAT_EQ(middle->camMinZ(), middle->bottomLeft.z);
    // The base mapping puts the ball at the origin, lifted by its ratio's y.
    EXPECT_NEAR(ballAt().x, 0, 1e-5f);
    EXPECT_NEAR(ballAt().z, 0, 1e-5f);
    EXPECT_NEAR(ballAt().y, BallTemplate::radius + 0.6f, 1e-5f);

    ForwardCamPers* left = enablePers(KickType::NORMAL, ForwardCamType::LEFT);
    EXPECT_NEAR(left->topRight.x, GameConfig::doorWidth / 2 + 2, 1e-3f);
    // A pass draws how far across the pitch the camera stands.
    Randomor::randomValues()[0] = 0.5f;
    ForwardCamPers* pass = enablePers(KickType::PASS, ForwardCamType::RIGHT);
    EXPECT_NEAR(pass->transform()->position().x, (24.44f - 3 - h) * 0.5f, 1e-3f);

    enablePers(KickType::PENALTY, ForwardCamType::MIDDLE);
    EXPECT_NEAR(ballAt().z, GameConfig::doorPos.z - 11, 1e-4f);
}

TEST_F(ForwardCamPersTest, TheLayoutToolOutlinesTheViewAndPlacesItsTarget) {
    engine::GameObject* go = orthographicCamera();
    auto* tool = go->addComponent<TestForwardCamPers>();
    engine::GameObject* target = world.createObject("target");
    tool->targetTrans = target->transform();
    tool->ratio = {1, 0, 1};
    world.runFrames(2);
    EXPECT_NEAR((target->transform()->position() - tool->bottomRight).magnitude(), 0, 1e-3f);
    auto* outline = go->getComponent<engine::LineRenderer>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->positionCount(), 5);
    EXPECT_EQ(outline->positions.front(), outline->positions.back());
    EXPECT_FLOAT_EQ(tool->_camMaxZ, tool->topLeft.z);
}

}  // namespace
