/*
 * Works out a dribble touch, and the smaller decisions around it, from the values passed in and
 * the goal's configuration, keeping nothing between calls. plan() starts from the standard speed
 * and time, lets chooseSpeed() change them, applies the one-on-one, cap and keeper rules in that
 * order, and only then derives distance and targets. The jumped and staggered flags come back in
 * the result, so a caller must feed them into the next facts for them to hold across touches.
 */
#include "ai/shot/DribblePlanner.h"

#include <cmath>

#include "core/GameConfig.h"
#include "core/MatchHelper.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

namespace DribblePlanner {

namespace {

// How fast and how long the touch goes before the one-on-one, cap and keeper rules.
void chooseSpeed(const DribbleTouchFacts& f, float angle, DribbleTouch& t) {
    const float S = f.dribbleSpd;
    const float T = f.duration;
    // Zero means there was no earlier speed to compare with, so it does not count as a slowed
    // touch.
    const bool slowed = f.lastDribbleSpd < S && f.lastDribbleSpd != 0;
    const bool firstTouch = f.dribbledNum == 0;
    const bool jumpWay = (angle < 30 && f.blockerInWay) ||
                         (angle <= 100 && f.carrierSpeed < 0.5f && firstTouch && f.opponentCloseInFront);
    if (f.canBoostJump && jumpWay) {
        // The boost holds for every touch that takes this way, but the lift, the longer time and
        // the animation need a first jump and a ball below 0.6 m. With S = 3.8 and T = 0.58 a jump
        // runs at 3.99 m/s for 0.667 s.
        t.speed = S * 1.05f;
        if (!f.jumped && f.ballPos.y < 0.6f) {
            t.runJump = true;
            t.jumped = true;
            t.isJumpRun = true;
            t.upSpeed = 4.1f;
            t.time = T * 1.15f;
        }
        return;
    }
    if (angle < 30 && !firstTouch && f.opponentWithin1_7 && f.aheadInView && f.coneFree) {
        t.speed = S * 1.1f;
        t.time = T * 1.1f;
        return;
    }
    if (angle < 100 && f.isFromAcceptBall && firstTouch && f.opponentWithin1_7) {
        t.speed = S * 1.03f;
        return;
    }
    if (angle < 75) return;
    // The sharper the turn, the slower the touch: 0.9 S at 75 degrees, 0.8 S at 127.5 and 0.7 S at
    // 180.
    const float slow = S * Mathf::Lerp(0.9f, 0.7f, (angle - 75) / 105);
    if (!slowed && (!f.isFromAcceptBall || !firstTouch) && f.opponentWithin1_7) {
        t.speed = slow;
        t.runStagger2 = true;
        t.staggered = true;
    } else if (f.dribbleDir != Vector3::forward && !slowed && !firstTouch && f.opponentWithin1_5) {
        t.speed = slow;
        if (angle > 135 && !f.staggered) {
            t.runStagger2 = true;
            t.staggered = true;
        }
    } else if (angle >= 100) {
        // Turns from 100 degrees slow down even with nobody near; between 75 and 100 the standard
        // speed stays.
        t.speed = slow;
        t.runStagger2 = true;
    }
}

}  // namespace

DribbleTouch plan(const DribbleTouchFacts& f) {
    const float S = f.dribbleSpd;
    const float T = f.duration;
    const float angle = Vector3::Angle(f.carrierFacing, f.dribbleDir);
    DribbleTouch t;
    t.speed = S;
    t.time = T;
    t.jumped = f.jumped;
    t.staggered = f.staggered;
    chooseSpeed(f, angle, t);

    const Vector3 goal = GameConfig::doorPos;
    if (f.oneOnOne) {
        t.speed = 4.1f;
        t.time = T * Mathf::Lerp(1.2f, 2.0f, std::abs(goal.z - f.carrierPos.z - 12) / 5);
    }
    // Coming after the one-on-one rule, the cap limits its 4.1 m/s too; the keeper rule below
    // overrides both.
    if (f.dribbledNum == 0 && f.maxSpd > 0) t.speed = Mathf::Min(t.speed, f.maxSpd);
    if (f.isDribbleKeeper) {
        t.speed = S * 1.08f;
        t.time = T;
    }
    // Taken from the final speed, so a turn held below S by the cap counts as well.
    t.suddenChangeDir = t.speed < S && angle >= 75;
    t.dribbleDis = t.time * t.speed;

    const float dz = t.dribbleDis * f.dribbleDir.z;
    const float excess = f.ballPos.z + dz - (goal.z - 1);
    // Shortens the touch in proportion and does not clamp it to 1 m before the goal: a ball 2 m
    // out with dz = 2 has an excess of 1, so the distance shrinks to two thirds.
    if (excess > 0 && f.dribbleDir.z > 0) t.dribbleDis *= dz / (dz + excess);

    const Vector3 p = MatchHelper::getNoYVec(f.carrierPos);
    t.targetBallPos = p + f.dribbleDir * (t.dribbleDis + f.targetPosOffset);
    // With the default offset of 0.5 this puts the ball's target exactly on the carrier's own.
    if (t.suddenChangeDir) t.targetBallPos -= f.dribbleDir * 0.5f;
    t.playerTargetPos = p + f.dribbleDir * t.dribbleDis;
    return t;
}

bool isEnableDir(Vector3 dir, Vector3 carrier, Vector3 facing) {
    const Vector3 goal = GameConfig::doorPos;
    const float w = GameConfig::doorWidth;
    const float side = std::abs(carrier.x - goal.x);
    // Each early return allows the direction, so a refusal needs all of them to fail: nearly
    // straight back, near the goal and facing well away from it. In front of the goal mouth that
    // settles it; farther out, the angle to the near post decides.
    if (Vector3::Angle(dir, Vector3::back) > 20) return true;
    if (side >= 1.5f * w) return true;
    if (goal.z - carrier.z >= 9) return true;
    if (Vector3::Angle(facing, dir) <= 150) return true;
    if (side < w / 2) return false;
    const Vector3 nearPost = goal + Vector3::right * (carrier.x < goal.x ? -w / 2 : w / 2);
    return Vector3::Angle(MatchHelper::getNoYVec(nearPost - carrier), Vector3::forward) > 60;
}

float runSpeed(float c, float w, float p) {
    if (p >= 1 || p >= 0.65f) return w;
    const float x = p / 0.65f;
    // The ease reaches 1 just at 65 %, so the speed joins w without a jump. Halfway there it is
    // 0.29, which takes a start from 0 towards 4 m/s to about 1.17.
    const float ease = std::sin((x - 1) * Mathf::PI / 2) + 1;
    return Mathf::Lerp(c, w, ease);
}

float turnWeight(bool sudden, float lastDribbleSpd, float dribbleSpd, float rotSpd, float deltaTime) {
    // After a slowed turn the body comes round more slowly: a last speed of 0.7 S gives k = 0.91.
    // The cap of 1 keeps a long frame from turning past the goal facing.
    const float k = sudden && dribbleSpd > 0 ? Mathf::Lerp(0.7f, 1.0f, lastDribbleSpd / dribbleSpd) : 1.0f;
    return Mathf::Min(k * deltaTime * rotSpd, 1.0f);
}

bool keepsGoingAfterTurn(bool sudden, Vector3 carrier, Vector3 facing) {
    if (!sudden) return false;
    const Vector3 goal = GameConfig::doorPos;
    const bool facesGoal = Vector3::Angle(facing, MatchHelper::getNoYVec(goal - carrier)) <= 50 ||
                           Vector3::Angle(facing, Vector3::forward) < 30;
    return facesGoal && Vector3::Distance(carrier, goal) > 8;
}

FirstTouch firstTouch(float h, bool fromAccept, bool from1v1Pass, bool fromRunToBall, float angleToPass,
                      bool rightFoot) {
    FirstTouch touch;
    if (h > 1.4f) {
        touch.headProcedural = !fromAccept;
        return touch;
    }
    // Between 1.1 and 1.4 m a trigger is set whatever the source; lower balls need a one-on-one
    // pass or a run-on pass from within 135 degrees. So 1.3 m gives the chest, 1.15 m the knee and
    // a qualifying 0.5 m the foot.
    if (!(h > 1.1f || from1v1Pass || (fromRunToBall && angleToPass <= 135))) return touch;
    const char* base = h > 1.2f ? "ChestAccept" : h > 0.7f ? "KneeAccept" : "FootAccept";
    touch.trigger = std::string(base) + (rightFoot ? "" : "2");
    return touch;
}

bool enemeyTouchesAgain(bool needDribble, int dribbledNum, Vector3 newDir, Vector3 facing) {
    return needDribble && dribbledNum <= 1 && Vector3::Angle(newDir, facing) <= 90;
}

}  // namespace DribblePlanner
