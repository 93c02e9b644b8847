/*
 * Maps level ratios to the ground seen by a corner camera and follows the play with it. init()
 * measures the view's corners and cuts its edges with the goal line and the touchline; the mapping
 * and the x limits rest on those points, so init() has to come before them. putBall() places the
 * ball through the mapping. lateUpdate() hands over to the forward camera when it can and, after a
 * win, trails the scorer during his slide. isLeftCam chooses between mirrored calculations.
 */
#include "kick/cam/CornorCam.h"

#include <algorithm>
#include <cmath>

#include "core/KickLevelData.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "kick/cam/CamGeometry.h"
#include "kick/cam/ForwardCam.h"
#include "kick/cam/GoalFollow.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The vertical plane through a and b, met by the ray from `from` along `dir`.
Vector3 acrossEdge(Vector3 from, Vector3 dir, Vector3 a, Vector3 b) {
    return MatchHelper::getCollidePlanelPoint(from, dir, a, Vector3::Cross(a - b, Vector3::up).normalized());
}

float yawOf(Vector3 dir) {
    return Quaternion::LookRotation(dir).eulerAngles().y;
}

bool followsScorerIn(KickGameMode mode) {
    return isCareerMatch(mode) || mode == KickGameMode::TEST_LEAGUE || mode == KickGameMode::TUTO ||
           mode == KickGameMode::FIRST_KICK;
}

}  // namespace

KickLevelData* CornorCam::levelData() {
    return LevelDataGenerator::data();
}

void CornorCam::init() {
    if (const KickLevelData* data = levelData()) setLevelData(*data);
    float yaw = std::abs(transform()->eulerAngles().y);
    if (yaw > 180) yaw = 360 - yaw;
    _camRotateY = yaw;
    randomor.emplace(Randomor::randomSeed());
    _cam = cam;
    _orgFov = _cam ? _cam->fieldOfView : 0;
    _orgQuaternion = transform()->rotation();
    topLeft = viewPortToWorldPos({0, 1, 0});
    topRight = viewPortToWorldPos({1, 1, 0});
    bottomLeft = viewPortToWorldPos({0, 0, 0});
    bottomRight = viewPortToWorldPos({1, 0, 0});
    const Vector3 door = doorPos();
    // One corner of the quadrilateral is the flag and one is a corner of the view. The other two
    // are where the goal line meets the view's far edge and where the touchline, followed from the
    // flag, meets its inner side edge, so the flag corner has to be set before the touchline is
    // cut.
    if (isLeftCam) {
        nearLeft = door + Vector3::left * halfPitchWidth;
        farRight = topRight;
        farLeft = acrossEdge(door, Vector3::right, topLeft, topRight);
        nearRight = acrossEdge(nearLeft, Vector3::back, topRight, bottomRight);
        _minZ = std::min(bottomRight.z, topRight.z);
    } else {
        farLeft = topLeft;
        nearRight = door + Vector3::right * halfPitchWidth;
        farRight = acrossEdge(door, Vector3::left, topLeft, topRight);
        nearLeft = acrossEdge(nearRight, Vector3::back, topLeft, bottomLeft);
        _minZ = std::min(bottomLeft.z, topLeft.z);
    }
}

float CornorCam::getMinXByRatio(float f) const {
    return isLeftCam ? Mathf::Lerp(nearLeft.x, nearRight.x, f) : Mathf::Lerp(farRight.x, farLeft.x, f);
}

float CornorCam::getMaxXByRatio(float f) const {
    return isLeftCam ? Mathf::Lerp(farLeft.x, farRight.x, f) : Mathf::Lerp(nearRight.x, nearLeft.x, f);
}

Vector3 CornorCam::ratioToWorldPos(Vector3 ratio) const {
    // x runs -1..1 and z runs from 0 at the goal line to 1. The two sides differ in depth, so the
    // depth is blended by t: with -20 at the touchline and -30 at the far side, x = 0 gives -25
    // and z = 0.5 lands 12.5 in front of the goal line.
    const float t = (ratio.x + 1) / 2;
    const float x = Mathf::Lerp(getMinXByRatio(ratio.z), getMaxXByRatio(ratio.z), t);
    if (isLeftCam) {
        const float depth = Mathf::Lerp(nearRight.z - nearLeft.z, farRight.z - farLeft.z, t);
        return {x, 0, doorPos().z + ratio.z * depth};
    }
    const float depth = Mathf::Lerp(farRight.z - farLeft.z, nearRight.z - nearLeft.z, t);
    return {x, 0, doorPos().z - ratio.z * depth};
}

float CornorCam::getMaxX(float z) const {
    const float d = doorPos().z;
    if (isLeftCam) return getMaxXByRatio((d - z) / (d - farRight.z));
    const float m = getMaxXByRatio((d - z) / (d - nearLeft.z));
    // Past nearLeft the view's side edge cuts in from the touchline. If the edge heads 225
    // degrees, the angle is 45, and 2 m further down the pitch takes 2 m off the limit.
    const float e = nearLeft.z - z;
    return e > 0 ? m - sideEdgeRun(e, 270 - yawOf(farLeft - nearLeft)) : m;
}

float CornorCam::getMinX(float z) const {
    const float d = doorPos().z;
    if (!isLeftCam) return getMinXByRatio((d - z) / (d - farLeft.z));
    const float m = getMinXByRatio((d - z) / (d - nearRight.z));
    // The edge is taken in the opposite direction here, so the run comes out negative and
    // subtracting it raises the minimum: a heading of 315 gives -45, and 2 m further down adds 2
    // m.
    const float e = nearRight.z - z;
    return e > 0 ? m - sideEdgeRun(e, 270 - yawOf(nearRight - farRight)) : m;
}

void CornorCam::putBall(engine::GameObject*, engine::GameObject* ballObject) {
    const KickLevelData* data = levelData();
    if (!ballObject || !data) return;
    const float lift = halfBallHeight(*ballObject);
    Vector3 at = ratioToWorldPos(data->ballPos) + Vector3{0, lift, 0};
    // A corner kick ignores the ratio: the ball goes 0.3 m inside both the goal line and the
    // touchline, 24.14 m from the goal's centre line.
    if (data->isCornor()) {
        const float side = isLeftCam ? -1.0f : 1.0f;
        at = {doorPos().x + side * (halfPitchWidth - 0.3f), lift, doorPos().z - 0.3f};
    }
    ballObject->transform()->setPosition(at);
    if (KickSession* session = KickSession::instance()) session->realBallPos = at;
}

void CornorCam::lateUpdate() {
    KickSession* session = KickSession::instance();
    if (!session) return;
    const float now = engine::Time::time();
    // A _startTime of 0 means no win has been seen yet. Stamping it holds back both the handover
    // and the following for half a second after the win.
    if (session->isWin() && _startTime == 0) _startTime = now;
    if (now - _startTime < 0.5f) return;
    engine::GameObject* holder = session->HoldingBallTeamMate();
    const bool camOn = _cam && _cam->enabled();
    if (camOn && holder && (!session->playing() || session->isAcceptingBall)) switchToForwardCam();
    if (!followsScorerIn(KickSession::mode) || !_cam || !_cam->enabled() || !session->isWin()) return;
    if (!runningSlideCele(holder)) return;
    followGoalMan();
    if (!_goal) {
        _goal = true;
        startRoutine(goalRoutine(*this));
    }
}

void CornorCam::switchToForwardCam() {
    KickSceneInit* scene = KickSceneInit::instance();
    ForwardCam* forward =
        scene && scene->forwardCam ? scene->forwardCam->getComponent<ForwardCam>() : nullptr;
    engine::GameObject* ballObject = ball();
    if (!forward || !ballObject) return;
    const Vector3 at = ballObject->transform()->position();
    const float halfDoor = GameConfig::doorWidth / 2;
    // The view's width at the ball's depth, less half the goal and 2 m. With a width of 20 and a
    // goal of 7, m is 14.5 and the ball has to lie within 13.7 of the goal's centre line.
    const float m = forward->getCamWith(at.z) - (halfDoor + 2);
    if (!(doorPos().x - m + 0.8f < at.x && at.x < doorPos().x + m - 0.8f)) return;
    scene->enableCam = forward;
    forward->setEnabled(true);
    setEnabled(false);
    if (KickSession* session = KickSession::instance()) session->switchCamTime = engine::Time::time();
    ForwardCamType type = ForwardCamType::MIDDLE;
    if (at.x > doorPos().x + halfDoor) {
        type = ForwardCamType::RIGHT;
    } else if (at.x < doorPos().x - halfDoor) {
        type = ForwardCamType::LEFT;
    }
    // The camera is moved first because baseInit() measures it where it stands. init() would take
    // the type from the level data again and undo this choice.
    forward->setInitPosForX(type);
    forward->baseInit();
}

void CornorCam::followGoalMan() {
    KickSession* session = KickSession::instance();
    engine::GameObject* scorer = session ? session->HoldingBallTeamMate() : nullptr;
    if (!scorer || !_cam) return;
    engine::Transform& t = *transform();
    const float dt = engine::Time::deltaTime();
    float& limit = isLeftCam ? followMinX : followMaxX;
    // Zero stands for unset, here and in toGoalManDis: both are taken on the first followed frame
    // and then kept, so the camera trails at the distance it had at the start.
    if (limit == 0) limit = bottomLeft.x;
    const Vector3 s = scorer->transform()->position();
    if (toGoalManDis == 0) toGoalManDis = Vector3::Distance(t.position(), s);
    const Vector3 target = s + (-t.forward()).normalized() * toGoalManDis;
    followSpd += 2 * dt;
    t.setPosition(Vector3::Lerp(t.position(), target, dt * followSpd));
    _cam->fieldOfView = Mathf::Lerp(_cam->fieldOfView, _orgFov * 0.75f, dt);
    t.setRotation(Quaternion::Lerp(t.rotation(), _orgQuaternion, dt * 1.5f));
    // Moving the camera sideways moves its ground point by the same amount, so adding the
    // overshoot puts the bottom middle of the view back on the limit: with a limit of -30 and a
    // point at -31 the shift is +1.
    const float a = viewPortToWorldPos({0.5f, 0, 0}).x;
    if (isLeftCam && a < followMinX) t.setPosition(t.position() + Vector3{followMinX - a, 0, 0});
    if (!isLeftCam && a > followMaxX) t.setPosition(t.position() + Vector3{-(a - followMaxX), 0, 0});
    shakeCam();
}
