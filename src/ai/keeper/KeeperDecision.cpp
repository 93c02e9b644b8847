/*
 * Works out from plain numbers where a ball will cross the keeper's planes and what he does about
 * it. calBallReachPlanePos turns a flight into a crossing, useGoalFacing picks one of two such
 * crossings, and the delay, reflex and dive rules weigh its place and reach time. Nothing is
 * stored between calls, so the caller must supply current facts every time. z grows toward the
 * goal, and doorZ is the depth of its plane.
 */
#include "ai/keeper/KeeperDecision.h"

#include "core/GameConfig.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"

using engine::Mathf;
using engine::Vector3;

namespace {

Vector3 flat(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void KeeperDecision::calBallReachPlanePos(const Flight& ball, Vector3 planePoint, Vector3 normal,
                                          BallDropPoint& point) {
    const float speed = ball.vel.magnitude();
    if (speed == 0 || ball.pos.z >= planePoint.z) {
        point.pos = ball.pos;
        point.reachTime = -1;
        return;
    }
    point.normal = normal;
    const engine::Ray ray(ball.pos, ball.vel);
    float enter = 0;
    engine::Plane(normal, planePoint).raycast(ray, enter);
    const Vector3 p = ray.getPoint(enter);
    const float t = enter / speed;
    // The straight ray gives x and z, while the height is worked out anew with gravity: from 1 m
    // at 4 m/s upward, with gravity -10 and t 0.5, it is 1 + 2 - 1.25 = 1.75. The ball's radius is
    // the floor, and the spin's drift is added after it.
    const float y = Mathf::Max(ball.pos.y + ball.vel.y * t + 0.5f * ball.gravity * t * t, ball.radius);
    point.pos = Vector3{p.x, y, p.z} + ball.spinAcc * (0.5f * t * t);
    point.reachTime = t;
}

bool KeeperDecision::useGoalFacing(Vector3 ballVelNoY, const BallDropPoint& goalFacing,
                                   const BallDropPoint& pathFacing, Vector3 keeperPos, float doorZ,
                                   bool considerPost, const PostRay& postRay) {
    const float heading = Vector3::Angle(ballVelNoY, Vector3::forward);
    if (heading < 30) return true;
    if ((pathFacing.pos - keeperPos).sqrMagnitude() > (goalFacing.pos - keeperPos).sqrMagnitude())
        return true;
    if (heading < 45 && pathFacing.pos.z < keeperPos.z) return true;
    if (pathFacing.pos.z > doorZ) return true;
    if (considerPost && pathFacing.pos.z > keeperPos.z && postRay) {
        // Choosing up or down by the sign of normal.x makes side run along the path-facing plane
        // toward the goal: a normal of (0.6, 0, -0.8) gives (0.8, 0, 0.6). A hit within 2 m rules
        // out the path-facing crossing.
        const Vector3 side =
            Vector3::Cross(pathFacing.normal, pathFacing.normal.x > 0 ? Vector3::up : Vector3::down);
        if (postRay(keeperPos, side, 2)) return true;
    }
    return false;
}

float KeeperDecision::realReactDelay(float reactDelay, float reactScale, float ballDisNoY) {
    const float r = reactDelay * reactScale;
    // At 15 m the blend is (15 - 11) / 8 = 0.5, so a delay of 0.2 s becomes 0.22.
    return Mathf::Lerp(r, 1.2f * r, (ballDisNoY - 11) * 0.125f);
}

bool KeeperDecision::reviveSlowsKeeper(int reviveTime, KickGameMode mode) {
    return reviveTime > 0 && isCareerMatch(mode);
}

float KeeperDecision::reviveReactDelay(float reactDelay, int reviveTime, KickGameMode mode) {
    if (!reviveSlowsKeeper(reviveTime, mode)) return reactDelay;
    const float extra = Mathf::Lerp(0.1f, 0.2f, static_cast<float>(reviveTime - 1) / 3);
    return Mathf::Min(reactDelay + extra, 0.2f);
}

float KeeperDecision::urgentDelay(float urgentSaveDelay, float fatal) {
    if (fatal <= 0) return urgentSaveDelay;
    return Mathf::Min(urgentSaveDelay + Mathf::Lerp(0.08f, 0.3f, fatal), 0.4f);
}

bool KeeperDecision::needUrgentSave(const UrgentFacts& f) {
    // The reflex save has a time window, from urgentDelay to realReactDelay after the shot. If the
    // first is the longer of the two, no moment passes both tests.
    if (f.sinceShot > f.realReactDelay) return false;
    if (f.sinceShot < urgentDelay(f.urgentSaveDelay, f.fatal)) return false;
    if (!f.inDanger) return false;
    if (!(f.reachTime > 0.01f && f.reachTime < 0.2f)) return false;
    if (!f.ballInFront || !f.facesPitch) return false;
    if (!(f.ballSpeed > 5 && f.ballDisNoY <= 6.5f)) return false;
    return f.crossY <= 2.5f * f.keeperTall;
}

float KeeperDecision::diveNeedSpeed(const DiveFacts& f) {
    float rt = f.reachTime;
    if (f.ballGrounded && f.ballVel.y <= 0.01f && f.ballSpeed <= 2) rt *= 1.5f;
    return f.dis / rt;
}

bool KeeperDecision::diveInReach(const DiveFacts& f) {
    if (f.acceptingBall || !f.firstBallReady) return false;
    // reachTime is bounded only further down, so need may be negative or infinite here. The range
    // test below still refuses such a crossing.
    const float need = diveNeedSpeed(f);
    const float y = f.crossPos.y;
    if (need <= f.maxSpd && y <= 1.15f * f.keeperTall) return false;  // he runs there
    if (f.dis > 3.8f && need > 2.5f * f.maxJumpSpd) return false;
    if (y > 1.8f * f.keeperTall || f.crossPos.z >= f.doorZ || f.ballVel.z <= 0) return false;
    if (!(f.ballSpeed > 3 && f.inDanger && f.ballInFront)) return false;
    if (!(f.reachTime > 0.03f && f.reachTime < 0.65f)) return false;
    if ((f.dis - f.jumpUpReach) / f.reachTime >= 1.35f * f.maxJumpSpd) return false;
    return f.ballDisNoY < 8;
}

KeeperDecision::Dive KeeperDecision::decideDive(const DiveFacts& f) {
    if (!diveInReach(f) || f.block == Block::ABORT) return Dive::NONE;
    if (f.reachTime > 0.3f && f.teamMateFirst) return Dive::NONE;
    const bool blocked = f.block == Block::BLOCKED;
    const float d = f.dis;
    const float y = f.crossPos.y;
    const float reach = f.keeperRadius + f.ballRadius;
    // With the default radii reach is 0.61 m, so that and not 0.55 is the near limit. A crossing
    // at 1.2 m and 1 m high is a close save; at 1.4 m it must be under 0.9 m high.
    if (!blocked && d > reach && f.reachTime > 0.15f &&
        ((d > 0.55f && d < 1.35f && y < 1.4f) || (d >= 1.35f && d < 1.5f && y < 0.9f)))
        return Dive::CLOSE;

    const float v = f.keeperSpeed;
    const bool back =
        (d < 1.3f && y > 1.4f * f.keeperTall && v >= 0.3f * f.maxSpd) || (y > 1.7f * f.keeperTall && d < 1);
    bool allowed = true;
    // For a falling ball that crosses over 2 m before the goal plane and asks for little speed, he
    // dives back only if he already runs at half speed or more.
    if (Vector3::Angle(Vector3::down, f.crossPos - f.ballPos) < 80 && f.crossPos.z < f.doorZ - 2 &&
        diveNeedSpeed(f) < 0.5f * f.maxJumpSpd)
        allowed = v >= 0.5f * f.maxSpd;
    if (back && allowed) return Dive::BACK;

    if (y > 1.66f * f.keeperTall || blocked) return Dive::NONE;
    const float run = f.horMove ? 0.5f * f.maxSpd : f.maxSpd;
    // He dives when his feet can't get him there: with the defaults and 0.3 s left, running covers
    // 0.61 + 1.5 = 2.11 m, but shuffling only 1.36 m.
    if (d > reach + run * f.reachTime || y > f.keeperTall) return Dive::HOR;
    return Dive::NONE;
}

Vector3 KeeperDecision::standPoint(Vector3 goal, Vector3 ball, float standDis, float ratio) {
    const Vector3 g = flat(goal);
    const Vector3 b = flat(ball);
    const Vector3 u = (g - b).normalized();
    const float a = Vector3::Angle(Vector3::forward, u);
    // At 45 degrees with ratio 1 the shift is a quarter of doorWidth. u points from ball to goal,
    // so subtracting it below steps out toward the ball.
    float shift = a / 90 * ratio * GameConfig::doorWidth / 2;
    if (b.x < g.x) shift = -shift;
    Vector3 p = Vector3{g.x + shift, 0, g.z} - u * standDis;
    p.z = Mathf::Min(p.z, goal.z - 0.5f);
    return {p.x, 0, p.z};
}
