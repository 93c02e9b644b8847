/*
 * Answers geometric questions about the pitch, the goal and the ball from the values passed in and
 * the constants of GameConfig. Most tests drop the height and work in the ground plane. The
 * exceptions are the shot rating, which takes its landing estimate from MovePredict, and the drop
 * time, which solves the fall along y. Only standStrightUp changes what it is given; the danger
 * test also asks the physics world.
 */
#include "core/MatchHelper.h"

#include <cmath>

#include "core/GameConfig.h"
#include "core/MovePredict.h"
#include "core/BallBody.h"
#include "core/Layers.h"
#include "core/PhysicsSeam.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kDangerRayLength = 35.0f;
constexpr float kHalfPitchWidth = 24.44f;
constexpr float kFaceUpDegrees = 25.0f;

}  // namespace

bool MatchHelper::isBallInDangerTrigger(const engine::Transform& ballTrans, const BallBody& rig) {
    return isBallInDangerTrigger(ballTrans, rig.velocity(), kDangerRayLength);
}

bool MatchHelper::isBallInDangerTrigger(const engine::Transform& ballTrans, Vector3 dir, float dis) {
    Vector3 flat = getNoYVec(dir);
    // A ball with no horizontal travel points nowhere.
    if (flat.normalized() == Vector3::zero) return false;
    // The ball's height is dropped along with the direction's, so a ball high in the air is tested
    // as if it rolled on the ground.
    engine::Ray ray(getNoYVec(ballTrans.position()), flat);
    return PhysicsSeam::raycast(ray, dis, Layers::maskOf(Layers::DOOR_DANGER_TRIGGER));
}

Vector3 MatchHelper::getCollidePlanelPoint(Vector3 fromPoint, Vector3 fromDir, Vector3 planelPoint,
                                           Vector3 planelNormal) {
    engine::Ray ray(fromPoint, fromDir);
    engine::Plane plane(planelNormal, planelPoint);
    float enter = 0;
    return plane.raycast(ray, enter) ? ray.getPoint(enter) : Vector3::zero;
}

Vector3 MatchHelper::findCrossPoint(Vector3 pt, Vector3 p1, Vector3 p2) {
    float dx = p2.x - p1.x;
    float dz = p2.z - p1.z;
    // A zero-length segment would make the division below 0 by 0.
    if (dx == 0 && dz == 0) return p1;
    // t is the share of the way from p1 to p2. With p1 (0,0,0), p2 (10,0,0) and pt (4,0,3) it is
    // 40 / 100 = 0.4, giving (4,0,0); below 0 or above 1 the nearest point is an end.
    float t = ((pt.x - p1.x) * dx + (pt.z - p1.z) * dz) / (dx * dx + dz * dz);
    if (t < 0) return {p1.x, 0.0f, p1.z};
    if (t > 1) return {p2.x, 0.0f, p2.z};
    return {p1.x + t * dx, 0.0f, p1.z + t * dz};
}

bool MatchHelper::isInPenaltyArea(Vector3 pos) {
    constexpr Vector3 door = GameConfig::doorPos;
    constexpr engine::Bounds box({door.x, 0.0f, door.z - 7.0f}, {30.0f, 1.0f, 16.0f});
    // The position is flattened to the height of the box's centre, so a ball in the air above the
    // area counts as inside.
    return box.contains(getNoYVec(pos));
}

bool MatchHelper::isInSmallPenaltyArea(Vector3 pos) {
    // Height is ignored, the limits themselves count as inside, and the area reaches 5 m to both
    // sides of the goal line.
    return std::fabs(pos.x - GameConfig::doorPos.x) <= 9.0f &&
           std::fabs(pos.z - GameConfig::doorPos.z) <= 5.0f;
}

bool MatchHelper::isOutOfPitch(Vector3 pos) {
    float x = GameConfig::doorPos.x;
    // Only the two sides and the goal line are limits here; a position far back from the goal is
    // not out.
    return pos.x > x + kHalfPitchWidth || pos.x < x - kHalfPitchWidth || pos.z > GameConfig::doorPos.z;
}

void MatchHelper::standStrightUp(engine::Transform& trans) {
    if (Vector3::Angle(trans.forward(), Vector3::up) < kFaceUpDegrees) {
        // With forward close to vertical, up lies close to horizontal and can serve as a heading.
        // It has to be read before the rotation is reset, which would change it.
        Vector3 back = -trans.up();
        trans.setRotation(engine::Quaternion::identity);
        trans.setForward(back);
        return;
    }
    Vector3 euler = trans.eulerAngles();
    trans.setEulerAngles({euler.x, euler.y, 0.0f});
}

float MatchHelper::getScale(Vector3 targetPos, const engine::Transform& trans) {
    Vector3 toTarget = getNoYVec(targetPos - trans.position());
    // A target straight ahead or behind gives a dot product of 0 and so falls to -1.
    return Vector3::Dot(trans.right(), toTarget) < 0 ? 1.0f : -1.0f;
}

float MatchHelper::fatalShoot(const BallBody& rig, const MovePredict& predict) {
    Vector3 vel = rig.velocity();
    // Without speed along z the ball never reaches the goal line.
    if (vel.z == 0) return 0;
    float t = (GameConfig::doorPos.z - rig.position().z) / vel.z;
    // A time of 0 or less means the ball is on the line, past it or moving away from it. Written
    // as a negation, the test also turns away a NaN.
    if (!(t > 0)) return 0;
    Vector3 p = predict.getEstBallPos(rig, t, true);
    // The rated distance from a post grows near the top of the goal: 1.45 half a metre below
    // doorHeight, 1.7 at doorHeight.
    float r = 1.2f + Mathf::Lerp(0.0f, 0.5f, p.y - (GameConfig::doorHeight - 1.0f));
    float halfWidth = GameConfig::doorWidth / 2.0f;
    float e = std::fabs(GameConfig::doorPos.x - halfWidth - p.x);
    // The rating falls evenly from 1 at the post to 0 at distance r: 0.3 m away with r 1.2 gives
    // 0.75. The post at the lower x is tried first, the other only when that one is out of range.
    if (e < r) return 1.0f - e / r;
    e = std::fabs(GameConfig::doorPos.x + halfWidth - p.x);
    return e < r ? 1.0f - e / r : 0.0f;
}

bool MatchHelper::isPlayerNear(const engine::Transform& trans,
                               const std::vector<engine::Ref<engine::GameObject>>& players, float dis) {
    Vector3 from = trans.position();
    for (const auto& player : players) {
        if (!player) continue;
        // Squared distances save the root. A list that holds the owner of trans itself finds it at
        // distance 0, so callers should pass the others only.
        if ((player->transform()->position() - from).sqrMagnitude() < dis * dis) return true;
    }
    return false;
}

float MatchHelper::getDropTime(float y, Vector3 pos, Vector3 vel, float g, bool useMaxTime) {
    // Without gravity the rule has no root to give; 0 is its answer for a height never reached.
    if (g == 0) return 0;
    float vy = vel.y;
    // The height equation pos.y + vy * t + g * t * t / 2 = y is doubled to lose the fraction, so
    // the quadratic has the terms g, 2 * vy and 2 * (pos.y - y), and d is its discriminant.
    float d = (2.0f * vy) * (2.0f * vy) - 4.0f * g * 2.0f * (pos.y - y);
    if (d < 0) return 0;
    if (d == 0) return -vy / g;
    float root = std::sqrt(d);
    float t1 = (root - 2.0f * vy) / (2.0f * g);
    float t2 = (-2.0f * vy - root) / (2.0f * g);
    // From height 10 with vy 5 and g -10 down to 0, d is 900 and the roots are -1 and 2. The
    // maximum is the landing to come; the minimum can be negative, a crossing in the past.
    return useMaxTime ? Mathf::Max(t1, t2) : Mathf::Min(t1, t2);
}
