/*
 * Places ten replay cameras under the scene's camera parent and gives them what they follow. Each
 * is made switched off, gets its camera settings and then its own behaviour with the ball and, for
 * some, a set of links to the stadium. Only when all are complete are they switched on, in the
 * order they were made. The links are small functions that look the stadium objects up when
 * called, so these need not exist while the cameras are built.
 */
#include "content/ReplayCams.h"

#include "core/GameConfig.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "kick/FiledLoader.h"
#include "kick/GroundManager.h"
#include "replay/cam/ReplayCamBackPers.h"
#include "replay/cam/ReplayCamFollow.h"
#include "replay/cam/ReplayCamFollowPlayer.h"
#include "replay/cam/ReplayCamOrg.h"
#include "replay/cam/ReplayCamSidePers.h"
#include "replay/cam/ReplayCamTop.h"
#include "replay/cam/ReplayCamTopPers.h"
#include "services/QualityComponents.h"
#include "services/QualityTargets.h"

using engine::Vector3;

namespace {

constexpr engine::Color kSky{0.55f, 0.72f, 0.92f, 1.0f};

// Leaves the object switched off, so the caller can still add the behaviour and fill its fields
// before anything wakes. The size counts only for an orthographic camera and the field of view
// only for a perspective one, so one of the two is idle in each placement.
engine::GameObject* place(engine::World& world, engine::Transform& cameras, const char* name, Vector3 at,
                          Vector3 euler, float fieldOfView, bool orthographic = false, float size = 14) {
    engine::GameObject* go = world.createObject(name);
    go->setActive(false);
    go->transform()->setParent(&cameras, false);
    go->transform()->setPosition(at);
    go->transform()->setEulerAngles(euler);
    auto* camera = go->addComponent<engine::Camera>();
    camera->fieldOfView = fieldOfView;
    camera->orthographic = orthographic;
    camera->orthographicSize = size;
    camera->backgroundColor = kSky;
    go->addComponent<PostProcessLayer>();
    go->addComponent<QualityForFastAA>();  // the replay camera switches it with itself
    return go;
}

// Nothing is captured: each link fetches its target anew and does nothing if there is none, so a
// link stays usable when the pitch object or the ground manager is replaced or gone.
replay_cam::PitchLinks stadiumLinks() {
    replay_cam::PitchLinks links;
    links.showDetailedPitch = [](bool on) {
        if (FiledLoader::filed) FiledLoader::filed->setActive(on);
    };
    links.initGround = [] {
        if (GroundManager* ground = GroundManager::instance()) ground->init();
    };
    links.useBigBallGround = [](bool on) {
        if (GroundManager* ground = GroundManager::instance()) ground->useBigBallGround(on);
    };
    return links;
}

}  // namespace

void buildReplayCams(engine::World& world, engine::Transform& cameras, engine::Transform* ball) {
    // Side and back cameras are placed relative to the goal and move with it; the others have
    // fixed positions. With a goal at {0, 0, 40} the side camera would stand at {-18, 3.5, 28} and
    // the first back camera at {1.5, 2.2, 49}.
    const Vector3 g = GameConfig::doorPos;
    std::vector<engine::GameObject*> made;
    const replay_cam::PitchLinks links = stadiumLinks();

    // This camera is given neither the ball nor the stadium links.
    made.push_back(place(world, cameras, "ReplayCamOrg", {0, 10, 0}, {16, 0, 0}, 30));
    made.back()->addComponent<ReplayCamOrg>();

    made.push_back(place(world, cameras, "ReplayCamFollow", {0, 2.4f, 14}, {10, 0, 0}, 80));
    auto* follow = made.back()->addComponent<ReplayCamFollow>();
    follow->tagetTrans = ball;
    follow->pitch = links;

    // Left of the goal area; a ball that starts left of the goal moves it to the right.
    made.push_back(place(world, cameras, "ReplayCamSidePers", {g.x - 18, 3.5f, g.z - 12}, {8, 55, 0}, 42));
    auto* side = made.back()->addComponent<ReplayCamSidePers>();
    side->targetTrans = ball;
    side->pitch = links;

    // Beyond the goal and turned by 180 degrees, so it looks back through the net towards the
    // kick.
    made.push_back(place(world, cameras, "replayCamBackPers", {g.x + 1.5f, 2.2f, g.z + 9}, {4, 180, 0}, 55));
    auto* back = made.back()->addComponent<ReplayCamBackPers>();
    back->targetTrans = ball;
    back->pitch = links;

    made.push_back(place(world, cameras, "ReplayCamFollowPlayer", {0, 3, 10}, {10, 0, 0}, 60));
    auto* scorer = made.back()->addComponent<ReplayCamFollowPlayer>();
    scorer->tagetTrans = ball;
    scorer->pitch = links;

    // A pitch of 90 degrees looks straight down. The orthographic cameras and ReplayCamTopPers get
    // the ball but no stadium links.
    made.push_back(place(world, cameras, "ReplayCamTop", {0, 40, 30}, {90, 0, 0}, 60, true, 14));
    made.back()->addComponent<ReplayCamTop>()->targetTrans = ball;

    // The same behaviour as the first back camera, from higher up and further behind the goal,
    // with lockAngleX set. The differing object names keep the two apart.
    made.push_back(place(world, cameras, "replayCamBackPers2", {g.x - 4, 7, g.z + 14}, {14, 175, 0}, 48));
    auto* backHigh = made.back()->addComponent<ReplayCamBackPers>();
    backHigh->lockAngleX = true;
    backHigh->targetTrans = ball;
    backHigh->pitch = links;

    made.push_back(place(world, cameras, "ReplayCamForward", {0, 30, 0}, {50, 0, 0}, 60, true, 14));
    made.back()->addComponent<ReplayCamForward>()->targetTrans = ball;

    made.push_back(place(world, cameras, "ReplayCamBack", {0, 30, 70}, {42, 180, 0}, 60, true, 15));
    made.back()->addComponent<ReplayCamBack>()->targetTrans = ball;

    made.push_back(place(world, cameras, "ReplayCamTopPers", {0, 20, 25}, {75, 0, 0}, 45));
    made.back()->addComponent<ReplayCamTopPers>()->targetTrans = ball;

    // Must stay after the last placement, as a camera woken earlier would run without its ball or
    // links.
    for (engine::GameObject* go : made)
        go->setActive(true);
}
