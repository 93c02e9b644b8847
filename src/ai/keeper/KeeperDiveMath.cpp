/*
 * Turns a chosen save into movement: the time he gathers himself, the flight pose, the launch and
 * roll, the slide on landing and how the ball leaves his hands. handDelta gives the hand's offset
 * for a fly animation, expectedPos uses such an offset to find where the body must be, and
 * launchVelocity aims for a place of that kind. No state is kept here. The fly animation names tie
 * pose, handDelta and hitGroundAni together, so a renamed one must change in each of them.
 */
#include "ai/keeper/KeeperDiveMath.h"

#include <cmath>

#include "ai/keeper/KeeperDecision.h"
#include "core/Keeper.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

namespace {

Vector3 flat(Vector3 v) {
    return {v.x, 0, v.z};
}

Vector3 withLength(Vector3 v, float length) {
    return v.normalized() * length;
}

}  // namespace

float KeeperDiveMath::prepareTime(float flyPrepareTime, float fatal, float shotDis, int reviveTime,
                                  KickGameMode mode, float reachTime) {
    float t = flyPrepareTime;
    if (fatal > 0)
        t += Mathf::Lerp(0.08f, 0.25f, fatal);
    else
        t *= Mathf::Lerp(1, 0.5f, (shotDis - 13) * 0.125f);
    if (KeeperDecision::reviveSlowsKeeper(reviveTime, mode))
        t += Mathf::Lerp(0.15f, 0.25f, static_cast<float>(reviveTime - 1) / 3);
    // The caps come last so that no earlier addition can use up the time for the flight. The
    // second is the tighter one below a reach time of 0.5 s: with 0.4 s left the caps are 0.32 and
    // 0.3.
    t = Mathf::Min(t, 0.8f * reachTime);
    t = Mathf::Min(t, reachTime - 0.1f);
    return Mathf::Min(t, 0.3f);
}

// A target within 15 degrees of straight up does not turn him. Any other does if it is far, low or
// asks for speed: 1.2 m away with radii adding up to 0.61 and 0.2 s left is 2.95 m/s, above 0.7 *
// 4 = 2.8.
bool KeeperDiveMath::needRotate(Vector3 keeperPos, Vector3 targetPos, float time, float keeperRadius,
                                float ballRadius, float maxJumpSpd) {
    const float a = Vector3::Angle(Vector3::up, targetPos - keeperPos);
    const float h = flat(targetPos - keeperPos).magnitude();
    return a >= 15 && (h >= 1.3f || targetPos.y <= LOW_BALL ||
                       (h - keeperRadius - ballRadius) / time > 0.7f * maxJumpSpd);
}

KeeperDiveMath::Pose KeeperDiveMath::pose(bool dive, Vector3 keeperPos, Vector3 targetPos, float time,
                                          float maxJumpSpd, float keeperTall) {
    const float y = targetPos.y;
    if (!dive) {
        if (y > keeperTall + 0.1f) return {"JumpUpFlyTop", "JumpUpDropUnHold"};
        return {"JumpUpFlyHigh", "JumpUpDropUnHoldHigh"};
    }
    const float h = flat(targetPos - keeperPos).magnitude();
    const float a = Vector3::Angle(Vector3::up, targetPos - keeperPos);
    const float dy = y - keeperTall;
    const float pace = h / time;
    // The second case reads "under 6.55 s" where "0.55" was surely meant; kept as the game has it.
    const bool top = h < 2 && ((pace >= maxJumpSpd && time < 0.55f && dy >= 0 && dy < 0.75f) ||
                               (a < 38 && pace >= 0.5f * maxJumpSpd && time < 6.55f && dy >= 0 && dy < 1.2f));
    if (top) return {"SaveTopFly", "SaveTopDrop"};
    // The near pose is tried before the height bands, so the order matters: with keeperTall 1.8
    // and h 1.5, a ball at 1.2 m is a near save, while one at 1.5 m goes on to the bands.
    if (h <= keeperTall && y <= keeperTall - 0.5f) return {"SaveNearFly", "SaveNearDrop"};
    if (y < LOW_BALL) return {"SaveLowFly", "SaveLowDrop"};
    if (y < 2) return {"SaveMiddleFly", "SaveMiddleDrop"};
    return {"SaveHighFly", "SaveHighDrop"};
}

// JumpUpFlyHigh shares the offset of the near save. An unlisted name gives zero, which places the
// hand at the body's own origin.
Vector3 KeeperDiveMath::handDelta(const Keeper& keeper, const std::string& flyAniName) {
    if (flyAniName == "JumpUpFlyTop") return keeper.jumpUpDetal;
    if (flyAniName == "JumpUpFlyHigh") return keeper.saveNearDetal;
    if (flyAniName == "SaveBackFly") return keeper.saveBackDetal;
    if (flyAniName == "SaveHighFly") return keeper.saveHighDetal;
    if (flyAniName == "SaveLowFly") return keeper.saveLowDetal;
    if (flyAniName == "SaveMiddleFly") return keeper.saveMiddleDetal;
    if (flyAniName == "SaveNearFly") return keeper.saveNearDetal;
    if (flyAniName == "SaveTopFly") return keeper.saveTopDetal;
    return Vector3::zero;
}

Vector3 KeeperDiveMath::targetAttitude(Vector3 euler, bool dive, Vector3 keeperPos, Vector3 targetPos) {
    if (!dive) return euler;
    const Vector3 to = targetPos - keeperPos;
    // The lean is the angle from upright toward the target, less 4 degrees: 2 m away and 2 m high
    // gives 45, so he leans 41 toward +x and -41 toward -x. An upward jump keeps the angles it was
    // given.
    float z = std::atan2(flat(to).magnitude(), targetPos.y) * Mathf::Rad2Deg;
    if (Vector3::Dot(to.normalized(), Vector3::right) <= 0) z = -z;
    z = z > 0 ? z - 4 : z + 4;
    return {euler.x, euler.y, z};
}

// Works backward from the hand: a body placed here and turned to attitude has its hand exactly on
// targetPos.
Vector3 KeeperDiveMath::expectedPos(Vector3 targetPos, Vector3 attitude, Vector3 hand) {
    return targetPos - engine::Quaternion::Euler(attitude) * hand;
}

Vector3 KeeperDiveMath::launchVelocity(bool dive, Vector3 keeperPos, Vector3 targetPos, Vector3 expected,
                                       float time, float maxJumpSpd) {
    float h = flat(expected - keeperPos).magnitude();
    // When the body's place lies on the other side of him from the target, only half of that
    // distance counts, since the launch direction below still points at the target.
    if (Vector3::Dot(targetPos - keeperPos, expected - keeperPos) < 0) h *= 0.5f;
    const float y = targetPos.y <= LOW_BALL ? 0.0f : Mathf::Max(expected.y, 0.0f);
    // This solves y = vy * t - HALF_G * t * t for vy. Rising 1 m in 0.5 s takes 2 m/s plus half of
    // HALF_G.
    float vy = (y + HALF_G * time * time) / time;
    if (!dive) vy = Mathf::Max(vy, 2.0f);
    const float pace = Mathf::Min(h / time, dive ? maxJumpSpd : 0.6f * maxJumpSpd);
    const Vector3 dir = flat((targetPos - keeperPos).normalized()).normalized();
    return dir * pace + Vector3{0, vy, 0};
}

// Shortens a launch that is too fast without changing its direction: with maxJumpSpd 4 the limit
// is 5.4 m/s.
Vector3 KeeperDiveMath::capLaunch(Vector3 v, float maxJumpSpd) {
    return v.magnitude() > 1.35f * maxJumpSpd ? withLength(v, 1.35f * maxJumpSpd) : v;
}

// Each axis takes the shorter way round, so going from 350 to 10 degrees is 20 and not -340.
Vector3 KeeperDiveMath::eulerDelta(Vector3 from, Vector3 to) {
    return {Mathf::DeltaAngle(from.x, to.x), Mathf::DeltaAngle(from.y, to.y),
            Mathf::DeltaAngle(from.z, to.z)};
}

KeeperDiveMath::Roll KeeperDiveMath::roll(Vector3 euler, Vector3 attitude, float time, float vy,
                                          float targetY, float maxRotateSpd, float maxJumpSpd) {
    // The game measures the roll as the angle between the two Euler triples taken as vectors.
    const float r = Vector3::Angle(euler, attitude);
    // The roll slows as the launch gets steeper. For maxRotateSpd 220 it runs from 264 degrees a
    // second at vy 0 down to 100 at full jump speed. A low target asks for 363, but the cap below
    // holds both to 255.
    float s = Mathf::Lerp(1.2f * maxRotateSpd, maxRotateSpd / 2.2f, vy / maxJumpSpd);
    if (targetY <= 1) s = 1.65f * maxRotateSpd;
    s = Mathf::Min(s, maxRotateSpd + 35);
    // If the roll can't be done in the flight time at speed s, it takes longer instead: 90 degrees
    // in 0.3 s would need 300 a second, so at 255 it lasts about 0.35 s.
    const float d = r / time > s ? r / s : time;
    return {d, -eulerDelta(euler, attitude) / d * Mathf::Deg2Rad, r / time < 45};
}

KeeperDiveMath::RollStep KeeperDiveMath::restrictRoll(float z, Vector3 w, float dt, bool lowBall,
                                                      float minSpin) {
    const float limit = lowBall ? 89.5f : 75;
    const float keep = lowBall ? 1 : 0.99f;
    const float frames = dt / 0.015f;
    RollStep step{w};
    // side is set only when he has rolled past 45 degrees and the spin has the sign opposite to z,
    // as roll gives it. Multiplying by it mirrors both directions to one positive angle: z -80
    // with w.z 1 becomes 80.
    const float side = z > 45 && w.z < 0 ? 1.0f : (z < -45 && w.z > 0 ? -1.0f : 0.0f);
    if (side != 0) {
        const float roll = z * side;
        step.w.z *= keep * frames;
        if (roll > limit) {
            step.w.z *= frames * 0.8f;
            if (roll > 95) step.w.z = 0;
            step.set = true;
        } else if (step.w.magnitude() < minSpin) {
            // Short of the limit, a spin that has grown too weak is raised to minSpin so that the
            // roll does not stall halfway.
            step.w = withLength(step.w, minSpin);
            step.set = true;
        }
    }
    step.end = Mathf::Abs(step.w.z) <= 0.5f;
    return step;
}

Vector3 KeeperDiveMath::groundSlide(Vector3 v, Vector3 flyVel, bool topFly) {
    const Vector3 h = flat(v);
    const float f = flat(flyVel).magnitude();
    // The slide speed is held between bounds taken from the flight: 2 m/s of horizontal flight
    // gives 1 to 1.5 m/s. A v with no horizontal part is not scaled, as it has no direction to
    // stretch.
    const float lo = Mathf::Min(1.3f, 0.5f * f);
    const float hi = Mathf::Min(2.0f, 0.75f * f);
    const float m = h.magnitude();
    if (m > 0) {
        if (m > hi)
            v = v * (hi / m);
        else if (m < lo)
            v = v * (lo / m);
    }
    // The scaling above also changed v.y, so the small hop is set after it.
    const float vy = topFly ? 0.0f : Mathf::Clamp(v.y, 0.8f, 1.0f);
    // A slide that points against the flight is turned round, so he keeps going the way he dived.
    if (Vector3::Dot(flat(flyVel), h) < 0) {
        v.x = -v.x;
        v.z = -v.z;
    }
    return {v.x, vy, v.z};
}

// The jump-up names and SaveBackFly have no entry and give null, which a caller has to expect.
const char* KeeperDiveMath::hitGroundAni(const std::string& flyAniName) {
    if (flyAniName == "SaveHighFly") return "SaveHighHitGround";
    if (flyAniName == "SaveMiddleFly") return "SaveMiddleHitGround";
    if (flyAniName == "SaveNearFly") return "SaveNearHitGround";
    if (flyAniName == "SaveLowFly") return "SaveLowHitGround";
    if (flyAniName == "SaveTopFly") return "SaveTopHitGround";
    return nullptr;
}

float KeeperDiveMath::dropFade(float rollAngle) {
    // The more he has rolled, the shorter the fade: 0.3 s up to 33 degrees, 0.2 at 45.5 and 0.1
    // from 58.
    return Mathf::Lerp(0.3f, 0.1f, (Mathf::Abs(rollAngle) - 33) / 25);
}

Vector3 KeeperDiveMath::fixBallVelByHand(Vector3 v, bool topFly, Vector3 keeperForward, Vector3 keeperVel,
                                         float pushRatio) {
    const float s = v.magnitude();
    if (topFly) v.y = Mathf::Max(4.0f, v.y);
    const float d = Vector3::Dot(keeperForward, v);
    const float least = d < 0 ? 0.8f * s : 3.0f;
    // A ball stopped dead on the glove has no way to be sped along.
    if (s > 0 && s < least) v = v * (least / s);
    // A ball still moving against his facing is also carried along with his own motion: 10 m/s of
    // horizontal speed and a pushRatio of 0.2 add up to 2 m/s. n loses its y after normalizing, so
    // a steep flight pushes less.
    if (d < 0) {
        const Vector3 n = keeperVel.normalized();
        v += Vector3{n.x, 0, n.z} * Mathf::Clamp(flat(v).magnitude() * pushRatio, 1.0f, 4.5f);
    }
    return v;
}

Vector3 KeeperDiveMath::releaseFromHand(Vector3 v, Vector3 hitHandVel) {
    const float cap = 0.8f * hitHandVel.magnitude();
    // A hand speed of zero sets no cap, because it would otherwise stop the ball dead. A hand
    // speed of 5 m/s limits the ball to 4.
    if (cap != 0 && v.magnitude() > cap) return withLength(v, cap);
    return v;
}

bool KeeperDiveMath::useFarHand(Vector3 keeperPos, Vector3 targetPos, Vector3 farHand) {
    return flat(targetPos - keeperPos).magnitude() >= Mathf::Abs(farHand.x);
}

Vector3 KeeperDiveMath::backLaunchVelocity(Vector3 keeperPos, engine::Quaternion rotation, Vector3 targetPos,
                                           Vector3 hand, float time) {
    const Vector3 e = targetPos - rotation * hand;
    const float pace = Mathf::Min(flat(e - keeperPos).magnitude() / time, 1.25f);
    // The absolute height makes him leave the ground upward even when the body's place comes out
    // below zero.
    const float vy = (Mathf::Abs(e.y) + HALF_G * time * time) / time;
    const Vector3 dir = flat((e - keeperPos).normalized()).normalized();
    return dir * pace + Vector3{0, vy, 0};
}

Vector3 KeeperDiveMath::backFlyVelocity(Vector3 v, Vector3 forward, Vector3 initVel, float keeperZ,
                                        float doorZ, float maxJumpSpd) {
    const float vy = Mathf::Clamp(v.y, 0.5f * maxJumpSpd, maxJumpSpd);
    Vector3 h = flat(v);
    if (h.magnitude() > 0.8f * maxJumpSpd) h = withLength(h, 0.8f * maxJumpSpd);
    Vector3 push = -forward * Mathf::Min(0.3f, 0.1f * initVel.magnitude());
    // Within 1 m of the goal plane the goalward part of the push is dropped, so the backward drift
    // does not add to his way into the goal.
    if (push.z > 0 && keeperZ >= doorZ - 1) push.z = 0;
    return h + Vector3{0, vy, 0} + push;
}

// The ball leaves upward whichever way it was moving: v.y -5 gives 3.5, and 1 gives the least
// value, 2. The horizontal part is 0.3 of the sum of both velocities.
Vector3 KeeperDiveMath::tipBall(Vector3 v, Vector3 sampled) {
    return {0.3f * (sampled.x + v.x), Mathf::Clamp(0.7f * Mathf::Abs(v.y), 2.0f, 6.0f),
            0.3f * (sampled.z + v.z)};
}
