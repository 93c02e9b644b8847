/*
 * Gives each camera slot of KickSceneInit an object of its own, with an engine camera and an ACam
 * on it. The slot receives the ACam, from which the rest of the object can be reached. One helper
 * sets the view for all the slots.
 */
#include "content/GameplayCameras.h"

#include "core/ACam.h"
#include "core/GameConfig.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "kick/KickSceneInit.h"

namespace {

constexpr engine::Color kSky{0.55f, 0.72f, 0.92f, 1.0f};

// Until the camera kinds are merged every slot holds the same plain view up the pitch.
ACam* camera(engine::World& world, const char* name) {
    engine::GameObject* go = world.createObject(name);
    auto* cam = go->addComponent<engine::Camera>();
    cam->fieldOfView = 40.0f;
    cam->backgroundColor = kSky;
    go->transform()->setPosition({0, 9, GameConfig::doorPos.z - 40});
    // Has to follow setPosition, since the turn is worked out from where the camera stands. It
    // stands 40 in front of the goal line and looks at a point 12 in front of it, so the aim is 28
    // ahead.
    go->transform()->lookAt(GameConfig::doorPos + engine::Vector3{0, 0, -12});
    return go->addComponent<ACam>();
}

}  // namespace

void buildGameplayCameras(engine::World& world, KickSceneInit& init) {
    init.forwardCam = camera(world, "ForwardCam");
    init.leftCornorCam = camera(world, "LeftCornorCam");
    init.rightCornorCam = camera(world, "RightCornorCam");
    init.leftSideCam = camera(world, "LeftSideCam");
    init.rightSideCam = camera(world, "RightSideCam");
    init.leftSideCornorCam = camera(world, "LeftSideCornorCam");
    init.rightSideCornorCam = camera(world, "RightSideCornorCam");
    init.leftSidePassCam = camera(world, "LeftSidePassCam");
    init.rightSidePassCam = camera(world, "RightSidePassCam");
}
