/*
 * Builds a scene for trying out the shooting controls: pitch, goal, ball, one field player driven
 * by ShootTestKicker, the shoot control and a camera behind the ball. The session comes first,
 * then the scene's object registry, which placeGoalAndBall fills and the ball is later read from.
 * The kicker's spot fixes both the ball and the camera.
 */
#include "content/ShootTest.h"

#include "content/BallTemplate.h"
#include "content/GoalAndBall.h"
#include "content/Pitch.h"
#include "content/PlayerTemplates.h"
#include "content/ShootTestKicker.h"
#include "controls/PlayerShootControl.h"
#include "controls/RepeatLastShoot.h"
#include "core/ACam.h"
#include "core/Ball.h"
#include "core/BasePlayer.h"
#include "core/GameConfig.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Light.h"

using engine::Vector3;

namespace {

constexpr engine::Color kSky{0.55f, 0.72f, 0.92f, 1.0f};
// The first kick of a new career: a still ball, no tutorial.
constexpr int kLevel = 1;
constexpr float kFieldOfView = 50;

void camera(engine::World& world, Vector3 spot) {
    engine::GameObject* go = world.createObject("KickCam");
    go->setTag(engine::Camera::kMainCameraTag);
    auto* camera = go->addComponent<engine::Camera>();
    camera->fieldOfView = kFieldOfView;
    camera->backgroundColor = kSky;
    // High behind the ball, looking down far enough that the whole frame lies on the grass (a drag's
    // full power is measured on the ground between the frame's corners), with the goal in view.
    go->transform()->setPosition(spot + Vector3{0, 11.8f, -14.0f});
    // The aim drops 11.8 over 14.3, about 39.5 degrees down. With half of the 50 degree view above
    // that, the top edge still points some 14.5 degrees below the horizon.
    go->transform()->lookAt(spot + Vector3{0, 0, 0.3f});
    auto* cam = go->addComponent<ACam>();
    // The sun is found by name, so it must exist by now; otherwise the light stays unset.
    if (engine::GameObject* sun = world.find("Sun")) cam->light = sun->getComponent<engine::Light>();
    world.createObject("KickSceneInit")->addComponent<KickSceneInit>()->enableCam = cam;
}

}  // namespace

void buildShootTest(engine::World& world) {
    // The mode is static and is set before the session component is created.
    KickSession::mode = KickGameMode::FIRST_KICK;
    world.createObject("KickSession")->addComponent<KickSession>(kLevel);
    auto* objects = world.createObject("ObjectsInScene")->addComponent<ObjectsInScene>();
    buildPitch(world);
    placeGoalAndBall(world, *objects);

    engine::GameObject* kicker = buildFieldPlayer(world);
    kicker->getComponent<BasePlayer>()->setIsFriend(true);
    auto* script = kicker->addComponent<ShootTestKicker>();
    // The height is the ball's radius, so the ball rests on ground at height 0 instead of sinking
    // in.
    script->spot = {0, BallTemplate::radius, 20};
    objects->ball->transform()->setPosition(script->spot);
    // The contact component sits on the model, not the root, and reports to the script through its
    // kicker field.
    if (engine::Transform* model = kicker->transform()->find("Model"))
        model->gameObject()->addComponent<ShootTestContact>()->kicker = script;

    engine::GameObject* control = world.createObject("PlayerShootControl");
    control->addComponent<PlayerShootControl>();
    control->addComponent<RepeatLastShoot>();
    camera(world, script->spot);
}
