/*
 * Maps level ratios and depths onto the ground the camera sees, places the ball there, and follows
 * the scorer after a win. init has to run first: it poses the camera and then stores the view's
 * corners and their crossings with the goal line. The ratio and edge methods read only those
 * stored points, so later camera movement doesn't shift the layout. update waits for the win and
 * the slide celebration, starts the hand-over routine once and then steers every frame.
 */
#include "kick/cam/SideCam.h"

#include <algorithm>
#include <cmath>

#include "ai/field/SlideCeleAI.h"
#include "core/KickLevelData.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "kick/cam/CamGeometry.h"
#include "kick/cam/GoalFollow.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// In other modes the camera doesn't go after the scorer.
bool followsScorerIn(KickGameMode mode) {
    return isCareerMatch(mode) || mode == KickGameMode::TEST_LEAGUE;
}

}  // namespace

KickLevelData* SideCam::levelData() {
    return LevelDataGenerator::data();
}

void SideCam::init() {
    if (const KickLevelData* data = levelData()) setLevelData(*data);
    // Must come before initCamRotAndPos, which draws from it.
    randomor.emplace(Randomor::randomSeed());
    _cam = cam;
    initCamRotAndPos();
    float yaw = std::abs(transform()->eulerAngles().y);
    // A yaw of -16 can read back as 344 and folds to 16, so left and right cameras share one
    // positive angle for the edge calculations.
    if (yaw > 180) yaw = 360 - yaw;
    _camRotateY = yaw;
    _orgFov = _cam ? _cam->fieldOfView : 0;
    _orgQuaternion = transform()->rotation();
    measureCorners();
    const Vector3 door = doorPos();
    // Each side edge of the view is extended as a vertical plane: the cross product with up gives
    // its horizontal normal. The sideways line through the goal position is then cut with that
    // plane.
    baseLineLeft = MatchHelper::getCollidePlanelPoint(
        door, Vector3::left, topLeft, Vector3::Cross(topLeft - bottomLeft, Vector3::up).normalized());
    baseLineRight = MatchHelper::getCollidePlanelPoint(
        door, Vector3::right, topRight, Vector3::Cross(topRight - bottomRight, Vector3::up).normalized());
    _minZ = std::min(bottomLeft.z, bottomRight.z);
}

void SideCam::measureCorners() {
    topLeft = viewPortToWorldPos({0, 1, 0});
    topRight = viewPortToWorldPos({1, 1, 0});
    bottomLeft = viewPortToWorldPos({0, 0, 0});
    bottomRight = viewPortToWorldPos({1, 0, 0});
}

void SideCam::initCamRotAndPos() {
    const KickLevelData* data = levelData();
    if (!data || !data->useRandomSideCam) return;
    const float r = randomor->Range(10.0f, 25.0f);
    engine::Transform& t = *transform();
    t.setLocalEulerAngles({t.localEulerAngles().x, isLeftCam ? r : -r, 0});
    // For r = 16 the fraction is 0.4, so a left camera moves to x = -16 and z = -61.84. A wider
    // swing stands farther out and nearer the goal.
    const float f = (r - 10) / 15;
    const Vector3 at = t.localPosition();
    t.setLocalPosition({isLeftCam ? Mathf::Lerp(-10, -25, f) : Mathf::Lerp(10, 25, f), at.y,
                        Mathf::Lerp(-63.5f, -59.36f, f)});
}

Vector3 SideCam::ratioToWorldPos(Vector3 ratio) const {
    // ratio.x runs from -1 (left) to 1 (right), and ratio.z from 0 on the goal line to 1 at the
    // near edge. A turned view has its near corners at different depths, so the depth is blended
    // across as well.
    const float t = (ratio.x + 1) / 2;
    const float left = Mathf::Lerp(baseLineLeft.x, bottomLeft.x, ratio.z);
    const float right = Mathf::Lerp(baseLineRight.x, bottomRight.x, ratio.z);
    const float depth = Mathf::Lerp(doorPos().z - bottomLeft.z, doorPos().z - bottomRight.z, t);
    return {Mathf::Lerp(left, right, t), 0, doorPos().z - ratio.z * depth};
}

float SideCam::getMaxX(float z) const {
    // The fraction is 0 on the goal line and 1 at the near right corner: with the goal at z = 0
    // and the corner at -40, z = -20 gives 0.5.
    const float f = (doorPos().z - z) / (doorPos().z - bottomRight.z);
    const float m = Mathf::Lerp(baseLineRight.x, bottomRight.x, f);
    const float e = bottomRight.z - z;
    // Nearer than the corner, the view's slanting bottom edge sets the limit, so the bound moves
    // inwards by the run for that distance.
    return e > 0 ? m - sideEdgeRun(e, _camRotateY) : m;
}

float SideCam::getMinX(float z) const {
    const float f = (doorPos().z - z) / (doorPos().z - bottomLeft.z);
    const float m = Mathf::Lerp(baseLineLeft.x, bottomLeft.x, f);
    const float e = bottomLeft.z - z;
    return e > 0 ? m + sideEdgeRun(e, _camRotateY) : m;
}

void SideCam::putBall(engine::GameObject*, engine::GameObject* ballObject) {
    const KickLevelData* data = levelData();
    if (!ballObject || !data) return;
    const float lift = halfBallHeight(*ballObject);
    // A penalty ignores the level's ball position and stands 11 units in front of the goal. Both
    // cases give a ground point, which is then raised by half the ball's height.
    Vector3 at = data->isPenalty() ? doorPos() + Vector3{0, 0, -11} : ratioToWorldPos(data->ballPos);
    at.y += lift;
    ballObject->transform()->setPosition(at);
    if (KickSession* session = KickSession::instance()) session->realBallPos = at;
}

void SideCam::update() {
    KickSession* session = KickSession::instance();
    const KickLevelData* data = levelData();
    if (!session || !data) return;
    const float now = engine::Time::time();
    // Zero means not stamped yet, so the far plane is set once, on the first update that sees the
    // win.
    if (session->isWin() && _startTime == 0) {
        _startTime = now;
        if (_cam) _cam->farClipPlane = 130;
    }
    if (data->isPass() || data->isDribble()) {
        // Renewed on every pass or dribble frame, so the 0.3 s wait below counts from the last of
        // them.
        _startTime = now;
        return;
    }
    if (now - _startTime < 0.3f) return;
    if (!followsScorerIn(KickSession::mode) || !_cam || !_cam->enabled() || !session->isWin()) return;
    if (!runningSlideCele(session->HoldingBallTeamMate())) return;
    // The routine must start only once, while the following repeats each frame.
    if (!_goal) {
        _goal = true;
        startRoutine(goalRoutine(*this));
    }
    followGoalMan();
}

void SideCam::followGoalMan() {
    KickSession* session = KickSession::instance();
    engine::GameObject* scorer = session ? session->HoldingBallTeamMate() : nullptr;
    if (!scorer || !_cam) return;
    engine::Transform& t = *transform();
    const float dt = engine::Time::deltaTime();
    // Taken on the first following frame, before the camera moves: the farthest ground depth the
    // view may show from then on.
    if (followMaxZ == 0) followMaxZ = viewPortToWorldPos({0.5f, 1, 0}).z;
    const Vector3 o = viewPortToWorldPos({0.5f, 0.5f, 0}) - t.position();
    if (toGoalManDis == 0) toGoalManDis = o.magnitude();
    const Vector3 s = scorer->transform()->position();
    // Backing off from the scorer along the view direction, by the first measured distance to the
    // view's centre on the ground, brings him to the middle of the picture.
    const Vector3 target = Vector3{s.x, 0, s.z} + (-t.forward()).normalized() * toGoalManDis;
    // The pull starts near 1 and grows by 3 each second, so the camera catches up more and more
    // firmly.
    followSpd += 3 * dt;
    t.setPosition(Vector3::Lerp(t.position(), target, dt * followSpd));
    _cam->fieldOfView = Mathf::Lerp(_cam->fieldOfView, _orgFov * 0.6f, dt * 0.5f);
    _rotSpd += 0.2f * dt;
    // After climbing from 0 the turning rate drops back to 0.3 on passing 0.5, and then moves
    // between those two.
    if (_rotSpd > 0.5f) _rotSpd = 0.3f;
    // Built from the rotation stored at init, so the target stays fixed rather than turning
    // further each frame.
    const Quaternion aim = _orgQuaternion * Quaternion::Euler(-10, isLeftCam ? 10.0f : -10.0f, 0);
    t.setRotation(Quaternion::Lerp(t.rotation(), aim, dt * _rotSpd));
    const Vector3 e = t.eulerAngles();
    t.setEulerAngles({e.x, e.y, 0});
    const float d = viewPortToWorldPos({0.5f, 1, 0}).z;
    // If the far edge now reaches z = 5 with a limit of 3, the camera slides back by 2, which
    // carries the edge back with it.
    if (d > followMaxZ) t.setPosition(t.position() + Vector3{0, 0, -(d - followMaxZ)});
    shakeCam();
}
