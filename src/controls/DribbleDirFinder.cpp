/*
 * Finds the directions a dribbling player can run in, best first. find stores its inputs, fans
 * rays around a centre direction, drops those checkDirEnable refuses and sorts the rest by their
 * angle to a reference direction. If none survives, a short list of plain directions is tried with
 * the bounds test alone, so the result is never empty. The helpers read the stored inputs, so find
 * must set them before it calls any of them.
 */
#include "controls/DribbleDirFinder.h"

#include <algorithm>
#include <cmath>

#include "core/ACam.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/MatchHelper.h"
#include "core/ObjectsInScene.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kEscapeNear = 1.41421356f;  // √2 m
constexpr float kEdgeAwayNear = 2;
constexpr float kBlend = 0.15f;

Vector3 flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

// a + (b - a)·t, not re-normalised.
Vector3 blend(Vector3 a, Vector3 b, float t) {
    // The result is shorter than a unit vector when a and b differ; callers use only its
    // direction.
    return a + (b - a) * t;
}

float flatDistance(Vector3 a, Vector3 b) {
    return flat(a - b).magnitude();
}

}  // namespace

std::vector<Vector3> DribbleDirFinder::find(engine::Transform& myTrans, Vector3 doorPos,
                                            const std::vector<engine::Ref<engine::GameObject>>& targets,
                                            float rayDis, float maxHalfDegree, Vector3 preDriblleDir) {
    _myTrans = &myTrans;
    _doorPos = doorPos;
    _targets = targets;
    _rayDis = rayDis;
    _maxHalfDegree = maxHalfDegree;
    toDoorDir = flat(doorPos - myTrans.position()).normalized();
    _preDriblleDir = preDriblleDir.normalized();

    fanOut();
    std::vector<Vector3> free;
    for (Vector3 dir : allDirs) {
        if (checkDirEnable(dir)) free.push_back(dir);
    }
    if (!free.empty()) {
        sortBestDir(free);
        return free;
    }
    appendFallbacks(free);
    // Last resort when even the fallbacks leave the pitch or the view: back towards the player's
    // own half, untested.
    if (free.empty()) free.push_back(Vector3::back);
    return free;
}

// The normalised blend of the two end turns at i/10 lies 2·atan((1 - i/5)·tan(half/2)) off forward.
void DribbleDirFinder::fanOut() {
    allDirs.clear();
    const Quaternion centre = Quaternion::LookRotation(forwardDir());
    const float halfTan = std::tan(_maxHalfDegree * 0.5f * Mathf::Deg2Rad);
    for (int i = 0; i <= _totalRays; ++i) {
        // s falls from 1 to -1, so the fan starts at the positive yaw end. With a half angle of 90
        // degrees halfTan is 1, and s = 0.5 gives 2 * atan(0.5) = 53 degrees rather than 45: the
        // rays lie closer together towards the edges.
        const float s = 1.0f - static_cast<float>(i) / (_totalRays * 0.5f);
        const float yaw = 2.0f * std::atan(s * halfTan) * Mathf::Rad2Deg;
        allDirs.push_back((centre * Quaternion::Euler(0, yaw, 0) * Vector3::forward).normalized());
    }
}

void DribbleDirFinder::appendFallbacks(std::vector<Vector3>& dirs) const {
    const Vector3 ball = ballPos();
    for (Vector3 dir : {facing(), Vector3::forward, Vector3::left, Vector3::right, Vector3::back}) {
        const Vector3 unit = dir.normalized();
        // Opponents are ignored here, since the full check has already refused the whole fan. The
        // same direction can appear twice when the player faces along an axis.
        if (unit != Vector3::zero && !isOut(ball + unit * (_rayDis + 1))) dirs.push_back(unit);
    }
}

bool DribbleDirFinder::isOut(Vector3 point) {
    return MatchHelper::isOutOfPitch(point) || ACam::isBallOutOfCamera(point, 0);
}

bool DribbleDirFinder::checkDirEnable(Vector3 dir) const {
    if (!_myTrans) return false;
    const Vector3 ball = ballPos();
    const Vector3 P = _myTrans->position();
    // Close to goal, directions within 80 degrees of straight back are refused.
    if (MatchHelper::isInSmallPenaltyArea(ball) && Vector3::Angle(dir, Vector3::back) < 80) return false;
    const float a = Vector3::Angle(dir, facing());
    // The higher the ball, the less he may turn: above 1 m at most 90 degrees, above 0.5 m at most
    // 135. With the ball at 0.7 m a turn of 120 degrees passes and one of 150 does not.
    if (a > 90 && ball.y > 1) return false;
    if (a > 135 && ball.y > 0.5f) return false;
    dir = dir.normalized();
    if (dir == Vector3::zero) return false;
    // Tested one metre beyond the run and from the ball, while the goal line limit below is
    // measured from the player.
    if (isOut(ball + dir * (_rayDis + 1))) return false;
    if ((P + dir * _rayDis).z >= GameConfig::doorPos.z - 1) return false;
    const int mask = getEnemeyMask();
    if (engine::Physics::Raycast(P + Vector3::up, dir, _rayDis, mask)) return false;
    if (engine::Physics::CapsuleCast(P, P + Vector3::up, getCollideRadius(), dir, _rayDis, mask))
        return false;
    for (const auto& target : _targets) {
        if (!target) continue;
        const Vector3 A = rootOf(*target);
        const float dB = flatDistance(A, ball);
        const float b = Vector3::Angle(flat(dir), flat(A - P));
        // Distance is taken from the ball but the angle from the player. An opponent 4 m from the
        // ball blocks 15 degrees to either side of him, one at 2 m blocks 30. This also catches
        // opponents standing beyond the cast's reach.
        if ((dB <= 4.5f && b < 15) || (dB <= 2.5f && b < 30)) return false;
    }
    if (!onCornorCam()) return true;
    return Vector3::Angle(facing(), toDoorDir) <= 120 || Vector3::Angle(dir, facing()) <= 120;
}

Vector3 DribbleDirFinder::forwardDir() const {
    if (!onCornorCam()) return Vector3::forward;
    // This near the goal line a forward run would end at or past the limit in checkDirEnable, so
    // the fan is centred on the way back. With a ray of 5 m this applies from 6 m out.
    if (GameConfig::doorPos.z - ballPos().z <= _rayDis + 1) return Vector3::back;
    const KickSession* session = KickSession::instance();
    const bool beforeFirstShot = !session || session->shootedNum == 0;
    return beforeFirstShot ? blend(Vector3::forward, facing(), 0.7f) : Vector3::forward;
}

int DribbleDirFinder::getEnemeyMask() const {
    return Layers::maskOf(Layers::ENEMEY) | Layers::maskOf(Layers::KEEPER);
}

Vector3 DribbleDirFinder::getReferDir() const {
    if (onCornorCam()) return forwardDir();
    Vector3 escape;
    if (isCrossFieldEscape(escape)) return escape;
    if (_preDriblleDir == Vector3::zero) return blend(toDoorDir, facing(), 0.9f);
    const Vector3 T = blend(_preDriblleDir, Vector3::forward, kBlend);
    if (Vector3::Angle(_preDriblleDir, T) >= 12) return T;
    // Running on as before: edge away from the nearest obstacle when he is close.
    const Vector3 P = _myTrans->position();
    const engine::GameObject* nearest = nullptr;
    float nearestDis = 0;
    for (const auto& target : _targets) {
        if (!target) continue;
        const float dis = flatDistance(rootOf(*target), P);
        // The strict comparison keeps the earlier target when two are equally near.
        if (!nearest || dis < nearestDis) {
            nearest = target.get();
            nearestDis = dis;
        }
    }
    if (!nearest || nearestDis > kEdgeAwayNear) return T;
    // Running straight up the pitch with an opponent 1 m to the right gives (-0.15, 0, 0.85),
    // about 10 degrees to the left.
    return blend(T, flat(P - rootOf(*nearest)).normalized(), kBlend);
}

// Wide of the goal, facing up the pitch and turned towards the centre, with an opponent close ahead who is
// not already towards the centre: cut across towards it.
bool DribbleDirFinder::isCrossFieldEscape(Vector3& escape) const {
    const Vector3 P = _myTrans->position();
    const Vector3 F = facing();
    if (Vector3::Angle(flat(_doorPos - P), Vector3::forward) <= 30) return false;
    if (Vector3::Angle(F, Vector3::forward) > 35) return false;
    const bool rightOfGoal = P.x > _doorPos.x;
    const Vector3 C = rightOfGoal ? Vector3::left : Vector3::right;
    // He may face at most 5 degrees away from the centre side.
    if (Vector3::Angle(F, C) > 95) return false;
    for (const auto& target : _targets) {
        if (!target) continue;
        const Vector3 offset = target->transform()->position() - P;
        // Right of the goal, C is left. An opponent 1 m straight ahead is 0 degrees off forward
        // and 90 off C, so the escape is taken; one 60 degrees to the left is not ahead enough to
        // count.
        if (offset.magnitude() <= kEscapeNear && Vector3::Angle(offset, Vector3::forward) <= 45 &&
            Vector3::Angle(offset, C) >= 40) {
            escape = C;
            return true;
        }
    }
    return false;
}

void DribbleDirFinder::sortBestDir(std::vector<Vector3>& dirs) const {
    const Vector3 refer = flat(getReferDir());
    // Stable, so directions at equal angles stay in fan order, positive yaw first.
    std::stable_sort(dirs.begin(), dirs.end(), [refer](Vector3 a, Vector3 b) {
        return Vector3::Angle(a, refer) < Vector3::Angle(b, refer);
    });
}

Vector3 DribbleDirFinder::facing() const {
    return _myTrans ? _myTrans->forward() : Vector3::forward;
}

Vector3 DribbleDirFinder::ballPos() const {
    const ObjectsInScene* objects = ObjectsInScene::instance();
    // The scene's own ball comes first, then the global one; with neither, the origin stands in.
    const Ball* ball = objects && objects->ball ? objects->ball.get() : Ball::instance();
    return ball ? ball->transform()->position() : Vector3::zero;
}

bool DribbleDirFinder::onCornorCam() {
    const ACam* cam = KickSceneInit::enabledCam();
    return cam && cam->isCornorCam();
}

Vector3 DribbleDirFinder::rootOf(const engine::GameObject& player) {
    const APlayer* body = player.getComponent<APlayer>();
    // The armature's position is preferred to the object's own, so distances follow the animated
    // body where there is one.
    if (body && body->armatureTrans) return body->armatureTrans->position();
    return player.transform()->position();
}
