/*
 * Drives the camera that watches the scorer celebrate. start() picks the target, saves the opening
 * height, angles and field of view, chooses a side to stand on and runs update() once. update()
 * swings dir towards the way the scorer faces, places the camera and eases the saved values on.
 * The slide queries read replay frames in a replay, and the scorer's AI and body speed otherwise;
 * they set how fast the camera swings and zooms.
 */
#include "kick/cam/CeleCam.h"

#include <algorithm>
#include <cmath>

#include "ai/field/SlideCeleAI.h"
#include "core/APlayer.h"
#include "core/GameConfig.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "kick/FiledLoader.h"
#include "kick/GroundManager.h"
#include "kick/cam/GoalFollow.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr int kSlideFirstFrame = 305;
constexpr int kSlideLastFrame = 450;

int replayFrame() {
    const K4RReplayManager* replay = K4RReplayManager::instance();
    return replay ? replay->currentFrame() : 0;
}

engine::GameObject* scorer() {
    const KickSession* session = KickSession::instance();
    return session ? session->HoldingBallTeamMate() : nullptr;
}

}  // namespace

CeleCam* CeleCam::create() {
    engine::World* world = engine::World::current();
    engine::GameObject* rig = world ? world->instantiate(kTemplate) : nullptr;
    return rig ? rig->getComponent<CeleCam>() : nullptr;
}

void CeleCam::start() {
    isReplay = KickSession::isReplay;
    _startTime = engine::Time::time();
    cam = getComponentInChildren<engine::Camera>();
    if (!cam) return;
    engine::Transform& camTrans = *cam->transform();
    camTrans.setLocalPosition({0, 2.9f, 0});
    camTrans.setLocalRotation(Quaternion::Euler(17.83f, 0, 0));
    if (FiledLoader::filed) FiledLoader::filed->setActive(true);
    if (GroundManager* ground = GroundManager::instance()) ground->useCeleGround();
    _orgFOV = cam->fieldOfView;
    orgY = camTrans.position().y;
    orgRot = camTrans.eulerAngles();
    if (isReplay) {
        const K4RReplayManager* replay = K4RReplayManager::instance();
        if (replay && !replay->friendsForReplay.empty()) targetPlayerTrans = replay->friendsForReplay.front();
    } else if (engine::GameObject* player = scorer()) {
        if (const APlayer* body = player->getComponent<APlayer>()) targetPlayerTrans = body->armatureTrans;
    }
    if (!targetPlayerTrans) return;
    const engine::Transform& target = *targetPlayerTrans;
    // dir ends up pointing from the goal through the scorer, so the camera opens on the side of
    // him away from the goal.
    Vector3 away = GameConfig::doorPos - target.position();
    away.y = 0;
    dir = -away.normalized();
    const float angle = Vector3::Angle(dir, target.forward());
    // Never straight in front of him: at least 60 degrees off the way he faces, on the side it already is.
    if (angle < 60) {
        // With dir 20 degrees to his right the turn is +40, to his left -40; either way it ends 60
        // degrees off.
        const float turn = Vector3::Dot(dir, target.right()) > 0 ? 60 - angle : angle - 60;
        dir = Quaternion::Euler(0, turn, 0) * dir;
    }
    // Places the camera before its first picture is drawn, so that picture does not show the pose
    // set above.
    update();
    cam->render();
}

void CeleCam::update() {
    if (!cam || !targetPlayerTrans) return;
    const engine::Transform& target = *targetPlayerTrans;
    engine::Transform& camTrans = *cam->transform();
    const bool sliding = isSliding();
    const float progress = slideProgress();
    // Outside the slide the swing runs at half speed. During it the step is scaled by progress, so
    // a live scorer moving at 2 gives a factor of 0.5 and the swing slows down with him.
    float dt = engine::Time::deltaTime() * (sliding ? 1.0f : 0.5f);
    if (sliding) {
        dt *= progress;
        if (slideStartTime == 0) slideStartTime = engine::Time::time();
    }
    dir = Vector3::Lerp(dir, target.forward(), dt).normalized();
    Vector3 at = target.position() + dir * keepDis;
    at.y = orgY;
    const Vector3 look = Quaternion::LookRotation(-dir).eulerAngles();
    const Quaternion aim = Quaternion::Euler(orgRot.x, look.y, look.z);
    const bool ended = isSlideEnd();
    // Once the slide has ended the pose and the zoom hold still, although the saved height and
    // angles go on easing.
    if (!ended) {
        camTrans.setPosition(at);
        camTrans.setRotation(aim);
    }
    const float p = (engine::Time::time() - _startTime) / totalTime;
    // The cube makes the descent start gently: half-way through totalTime p is 0.5 and h 0.125.
    // Each frame eases from the value already reached, not from the opening one.
    const float h = p * p * p;
    orgY = Mathf::Lerp(orgY, _y, h);
    orgRot = Vector3::Lerp(orgRot, _rotX, h);
    if (!ended) {
        // ease runs from 0 at p = 0 to 1 at p = 1. The zoom heads for a tenth of the opening field
        // of view but is held at 70 percent of it: from 60 it stops at 42, once ease reaches a
        // third. A progress of 0 leaves the view as it is.
        const float ease = std::sin((p - 1) * Mathf::PI / 2) + 1;
        const float zoom = std::max(Mathf::Lerp(_orgFOV, _orgFOV * 0.1f, ease), _orgFOV * 0.7f);
        cam->fieldOfView = Mathf::Lerp(cam->fieldOfView, zoom, progress * 0.6f);
    }
}

bool CeleCam::isSliding() const {
    if (isReplay) {
        const int f = replayFrame();
        return f >= kSlideFirstFrame && f <= kSlideLastFrame;
    }
    const SlideCeleAI* slide = runningSlideCele(scorer());
    return slide && slide->isSlide();
}

float CeleCam::slideProgress() const {
    // Falls from 1 at frame 305 to about 0.17 at frame 450, when 145 of the 175 frames have
    // passed.
    if (isReplay) return Mathf::Lerp(1, 0, static_cast<float>(replayFrame() - kSlideFirstFrame) / 175);
    return isSliding() ? scorerSpeed() * 0.25f : 0.0f;
}

bool CeleCam::isSlideEnd() const {
    // Frame 450 still counts as sliding, so the end comes with frame 451.
    if (isReplay) return replayFrame() >= kSlideLastFrame && !isSliding();
    return isSliding() && scorerSpeed() <= 0.1f;
}

float CeleCam::scorerSpeed() const {
    engine::GameObject* player = scorer();
    const APlayer* body = player ? player->getComponent<APlayer>() : nullptr;
    return body && body->rig ? body->rig->velocity().magnitude() : 0.0f;
}
