/*
 * Sets up a scene for watching a repeated test shot. buildShotStage makes the parts a shot needs
 * and returns the ObjectsInScene that records them; buildBallTest adds the shot, the ball's place
 * and the camera on top.
 */
#include "content/BallTestScene.h"

#include "content/BallTestShot.h"
#include "content/GoalAndBall.h"
#include "content/Pitch.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::Vector3;

namespace {

constexpr engine::Color kSky{0.55f, 0.72f, 0.92f, 1.0f};

void camera(engine::World& world) {
    engine::GameObject* cam = world.createObject("Main Camera");
    cam->setTag(engine::Camera::kMainCameraTag);
    auto* camera = cam->addComponent<engine::Camera>();
    camera->fieldOfView = 44.0f;
    camera->backgroundColor = kSky;
    // High on the right of the box: the curve bends across the grass, the net bulges beside the frame.
    cam->transform()->setPosition(GameConfig::doorPos + Vector3{13.0f, 7.0f, -12.0f});
    // Both points are offsets from the goal position, so the view follows the goal if it moves.
    cam->transform()->lookAt(GameConfig::doorPos + Vector3{-2.5f, 0.6f, -5.0f});
}

}  // namespace

ObjectsInScene* buildShotStage(engine::World& world) {
    world.createObject("KickSession")->addComponent<KickSession>();
    auto* objects = world.createObject("ObjectsInScene")->addComponent<ObjectsInScene>();
    buildPitch(world);
    placeGoalAndBall(world, *objects);
    return objects;
}

void buildBallTest(engine::World& world) {
    ObjectsInScene* objects = buildShotStage(world);
    auto* shot = world.createObject("BallTestShot")->addComponent<BallTestShot>();
    // placeGoalAndBall has to have recorded the ball by now. It is put on the spot here so that it
    // already lies there before the first shot.
    objects->ball->transform()->setPosition(shot->spot);
    camera(world);
}
