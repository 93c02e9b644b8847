/*
 * Decides the details of saves and goal reactions: catch or parry, the ball's speed afterwards,
 * the animation names and the timings. The functions keep no state; callers pass in the facts and
 * apply the result themselves. In all of them y is height and z grows from the field into the
 * goal, and flat() drops the height where only movement along the ground counts. The names are
 * also keys between functions: what pressTurnAni() returns is looked up again by getUpAni().
 */
#include "ai/keeper/KeeperSaveRules.h"

#include "core/GameConfig.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

namespace {

Vector3 flat(Vector3 v) {
    return {v.x, 0, v.z};
}

// A ball that would stop dead keeps no direction to be sped along; it stays still.
Vector3 atLeast(Vector3 v, float speed) {
    const float m = v.magnitude();
    return m > 0 && m < speed ? v * (speed / m) : v;
}

}  // namespace

float KeeperSaveRules::holdFactor(TouchPoint holdPoint) {
    switch (holdPoint) {
        case TouchPoint::TOP:
            return 1.15f;
        case TouchPoint::HIGH:
            return 1.25f;
        case TouchPoint::MIDDLE:
            return 1.35f;
        case TouchPoint::LOW:
            return 1.1f;
    }
    return 1;
}

bool KeeperSaveRules::canHold(const CatchFacts& f) {
    if (!f.playing) return false;
    const float pace = flat(f.ballVel).magnitude();
    // At least 0.15 m past the line and between the posts. Such a ball can still be caught, but
    // only at 4 m/s or less along the ground.
    const bool behindLine = f.ballPos.z - GameConfig::doorPos.z >= 0.15f &&
                            Mathf::Abs(f.ballPos.x - GameConfig::doorPos.x) < GameConfig::doorWidth / 2;
    if ((behindLine && pace > 4) || f.won) return false;
    if (f.sinceShot < 0.35f || f.playShootingAni) return false;
    if (f.sinceDoorHit < 0.3f && f.ballVel.magnitude() > 3) return false;
    // A ball faster than 4 m/s must have been expected close to him: within 0.55 m along the
    // ground and at most 0.45 m above his position. Slower balls skip this test.
    if (f.hasExpectedPos && pace > 4) {
        const bool off =
            flat(f.expectedPos - f.keeperPos).magnitude() > 0.55f || f.expectedPos.y > f.keeperPos.y + 0.45f;
        if (off) return false;
    }
    // Steeper than about 41 degrees from straight down: such a ball is caught at whatever speed,
    // so this comes before the speed limit but after the refusals.
    if (Vector3::Dot(f.sampledVel.normalized(), Vector3::down) > 0.75f) return true;
    return flat(f.sampledVel).magnitude() < f.holdBallSpd * holdFactor(f.holdPoint) * f.holdBallSpdScale;
}

KeeperSaveRules::Parry KeeperSaveRules::parry(Vector3 v, TouchPoint holdPoint, Vector3 keeperPos,
                                              Vector3 ballPos, Vector3 keeperVel, float r1, float r2) {
    if (holdPoint == TouchPoint::TOP) {
        // A top touch keeps the ball's way and lets it fly on upwards: (5, 2, 20) with r1 = 0.5
        // and r2 = 3 becomes (1, 5, 10).
        v = {0.2f * v.x, v.y, r1 * v.z};
        v.y = Mathf::Min(v.y + r2, 10.0f);
        return {v, 0.05f};
    }
    if (holdPoint == TouchPoint::LOW) {
        v = v * 0.3f;
        v.y = r1;
    } else {
        v = {0.35f * v.x, v.y, 0.35f * v.z};
    }
    // Halfway between the way to the ball and his run: a ball at (0, 0, -1) from him and a run
    // along (1, 0, 0) send it off at 45 degrees. When he stands still the way to the ball decides
    // alone.
    const Vector3 away = flat(ballPos - keeperPos).normalized();
    const Vector3 run = flat(keeperVel).normalized();
    const Vector3 dir = flat(Vector3::Lerp(away, run, 0.5f)).normalized();
    // The direction is flat but the speed includes the height part, so a low touch at 20 m/s along
    // the ground with r1 = 2.5 leaves at 6.5 m/s, not 6.
    return {dir * v.magnitude(), 0};
}

bool KeeperSaveRules::isHolding(const std::string& state, float t) {
    if (state == "JumpUpDropHold" || state == "JumpUpDropHoldHigh" || state == "JumpUpGetUpHold" ||
        state == "JumpUpGetUpHoldHigh")
        return true;
    // Times are shares of the animation's length, so 0.1 is a tenth of it. The jump states above
    // count as holding from their start, and the names without a catch fall through to false.
    if (state == "StandHoldLow") return t >= 0.1f;
    if (state == "StandHoldMiddle") return t >= 1.0f / 63;
    if (state == "StandHoldMiddleLight") return t >= 1.0f / 52;
    if (state == "StandHoldHigh") return t >= 1.0f / 42;
    if (state == "StandHoldTop") return t >= 1.0f / 23;
    return false;
}

const char* KeeperSaveRules::standAni(bool caught, TouchPoint holdPoint, float sampledSpeed,
                                      Vector3 ballDir) {
    switch (holdPoint) {
        case TouchPoint::TOP:
            if (caught) return "StandHoldTop";
            // The sign is dropped, so a steeply rising ball gets the same animation as a steeply
            // falling one.
            return Mathf::Abs(Vector3::Dot(ballDir.normalized(), Vector3::down)) >= 0.75f
                       ? "StandUnHoldVeryTop"
                       : "StandUnHoldTop";
        case TouchPoint::HIGH:
            return caught ? "StandHoldHigh" : "StandUnHoldHigh";
        case TouchPoint::MIDDLE:
            if (!caught) return "StandUnHoldMiddle";
            return sampledSpeed > 10 ? "StandHoldMiddle" : "StandHoldMiddleLight";
        case TouchPoint::LOW:
            return caught ? "StandHoldLow" : "StandUnHoldLow";
    }
    return caught ? "StandHoldMiddle" : "StandUnHoldMiddle";
}

const char* KeeperSaveRules::jumpDropAni(bool caught, bool topJump) {
    // A top jump uses the names without High at the end; the High ones belong to the other jump.
    if (topJump) return caught ? "JumpUpDropHold" : "JumpUpDropUnHold";
    return caught ? "JumpUpDropHoldHigh" : "JumpUpDropUnHoldHigh";
}

const char* KeeperSaveRules::jumpGetUpAni(bool caught, bool topJump) {
    if (topJump) return caught ? "JumpUpGetUpHold" : "JumpUpGetUpUnHold";
    return caught ? "JumpUpGetUpHoldHigh" : "JumpUpGetUpUnHoldHigh";
}

bool KeeperSaveRules::carriedIntoGoal(Vector3 ball, float doorZ, float leftX, float rightX, float topY) {
    constexpr float kIn = 0.175f;
    const float behind = ball.z - doorZ;
    // Min and Max let the two sides come in either order.
    return behind >= kIn && behind <= 1.65f && ball.x >= Mathf::Min(leftX, rightX) + kIn &&
           ball.x <= Mathf::Max(leftX, rightX) - kIn && ball.y <= topY - kIn;
}

float KeeperSaveRules::closePrepareTime(float flyPrepareTime, float fatal) {
    float t = 0.2f * flyPrepareTime;
    // With a fly time of 0.5 s a fatal of 0.3 adds nothing and gives 0.1 s, 0.4 gives 0.1 + 0.2 =
    // 0.3 s, and 0.8 would give 0.5 s but is cut to 0.4.
    if (fatal > 0.3f) t += 0.5f * fatal;
    return Mathf::Min(t, 0.4f);
}

const char* KeeperSaveRules::closeSaveAni(float y) {
    if (y < 0.9f) return "SaveCloseLow";
    if (y < 1.15f) return "SaveCloseMiddle";
    return "SaveCloseHigh";
}

Vector3 KeeperSaveRules::closeSaveBall(Vector3 v) {
    v = v * 0.5f;
    // Tested on the halved ball: (0, 10, 20) becomes (0, 5, 10), still rising towards the goal, so
    // its z is halved again to (0, 5, 5). That is about 7.1 m/s, above the minimum of 5.
    if (v.z > 0 && v.y > 4) v.z *= 0.5f;
    return atLeast(v, 5);
}

const char* KeeperSaveRules::urgentSaveAni(bool dribble, float dis, float targetDis, float angle, float y) {
    if (dribble) return "SaveUrgentLow";
    // Asked before the heights: with both the target and the ball more than 2 m away he only plays
    // being late, even for a low ball.
    if (targetDis > 2 && dis > 2) return y <= 1.5f ? "KeeperTooLateLow" : "KeeperTooLateMiddle";
    if (y < 0.6f) return "SaveUrgentLow";
    // The centre saves serve a target nearly at his body or well off the ball's reversed path; the
    // others reach out.
    if (angle > 45 || targetDis < 0.7f) return y < 1.65f ? "SaveUrgentMiddleCenter" : "SaveUrgentHighCenter";
    return y < 1.65f ? "SaveUrgentMiddle" : "SaveUrgentHigh";
}

Vector3 KeeperSaveRules::urgentSaveBall(Vector3 v, bool body, Vector3 keeperForward, Vector3 reachSide,
                                        float pushRatio) {
    v = atLeast(v * 0.4f, 5);
    // A ball already leaving the way he faces needs no push; only one still going past him is
    // turned aside.
    if (body || Vector3::Dot(v, keeperForward) >= 0) return v;
    const Vector3 s = reachSide.normalized();
    // The push never points down or back to the field. (0, 0, 20) slows to (0, 0, 8); reaching
    // along (1, 0, 0) with a ratio of 0.5 adds 4 m/s sideways, giving (4, 0, 8).
    return v + Vector3{s.x, Mathf::Max(s.y, 0.0f), Mathf::Max(s.z, 0.0f)} *
                   Mathf::Min(5.0f, flat(v).magnitude() * pushRatio);
}

Vector3 KeeperSaveRules::jumpUpVelocity(Vector3 keeperPos, Vector3 targetPos, float jumpUpY, float time,
                                        float maxJumpSpd) {
    const Vector3 d = targetPos - keeperPos;
    // Solves height = vy * t - 4.905 * t * t for vy, 4.905 being half of gravity, and adds 0.2 m/s
    // to spare. For 2.5 m up, a jumpUpY of 1.5 and 0.5 s: (1 + 1.226) / 0.5 + 0.2 = 4.65 m/s. time
    // must be above zero.
    const float vy = Mathf::Max(3.0f, (d.y - jumpUpY + 4.905f * time * time) / time + 0.2f);
    Vector3 v = flat(d) / time + Vector3{0, vy, 0};
    // Shortens the whole vector, so the launch keeps its direction but may fall short of the
    // target.
    if (v.magnitude() > maxJumpSpd) v = v.normalized() * maxJumpSpd;
    return v;
}

const char* KeeperSaveRules::pressTurnAni(const std::string& flyAniName) {
    if (flyAniName == "SaveHighFly") return "SavePressBallTurnHigh";
    if (flyAniName == "SaveTopFly") return "SavePressBallTurnTop";
    if (flyAniName == "SaveNearFly") return "SavePressBallTurnNear";
    // The other poses, such as the low, middle and back dives, and an unset name share this turn.
    return "SavePressBallTurn";
}

std::string KeeperSaveRules::getUpAni(const std::string& flyAniName) {
    struct Row {
        const char* fly;
        const char* getUp;
    };
    // Names are matched exactly. A new turn in pressTurnAni() needs a row here, or its get-up
    // comes back empty.
    static constexpr Row kRows[] = {
        {"SaveLowFly", "SaveLowGetUp"},
        {"SaveMiddleFly", "SaveMiddleGetUp"},
        {"SaveHighFly", "SaveHighGetUp"},
        {"SaveTopFly", "SaveTopGetUp"},
        {"SaveNearFly", "SaveNearGetUp"},
        {"SaveBackFly", "SaveBackGetUp"},
        {"SaveBackFly2", "SaveBackGetUp"},
        {"SavePressBallTurn", "SavePressGetUp"},
        {"SavePressBallTurnHigh", "SavePressGetUp"},
        {"SavePressBallTurnTop", "SavePressGetUp"},
        {"SavePressBallTurnNear", "SavePressGetUp"},
    };
    for (const Row& r : kRows) {
        if (flyAniName == r.fly) return r.getUp;
    }
    return {};
}

float KeeperSaveRules::pressDuration(float dis, float maxJumpSpd) {
    // One and a half times the time at full jump speed: 2 m at 6 m/s takes 0.5 s, while 3 m would
    // take 0.75 s and is cut to 0.65. The lower bound keeps a throw with no way to go from lasting
    // zero seconds.
    return Mathf::Clamp(dis / maxJumpSpd * 1.5f, 0.03f, 0.65f);
}

KeeperSaveRules::GoalReaction KeeperSaveRules::goalReaction(const GoalFacts& f) {
    // Facing within 45 degrees of the goal's direction he slides for a ball up to 6 m away,
    // otherwise up to 4: a ball at 5 m makes him slide only in the first case.
    const float reach = Vector3::Angle(f.forward, Vector3::forward) <= 45 ? 6.0f : 4.0f;
    const bool slide = !f.postAhead && f.speed >= 0.5f * f.maxSpd && f.forward.z > 0 && f.ballAngle <= 30 &&
                       f.ballDis > 1 && f.ballDis < reach && f.keeperZ < f.doorZ - 0.5f;
    // The slide is preferred when the post reaction would fit too.
    if (slide) return GoalReaction::SLIDE;
    if (f.sinceGoal < 0.5f && f.postDis <= 1.5f && f.postAngle <= 90) return GoalReaction::HEAD_HIT_POST;
    return GoalReaction::SAD;
}

bool KeeperSaveRules::pickUpBall(float ballDisNoY, float ballSpeed, float ballY) {
    return ballDisNoY <= 2.5f && ballSpeed < 0.8f && ballY <= 0.35f;
}

std::vector<int> KeeperSaveRules::sadCandidates(bool postAhead2, bool postBehind1_5, bool postBehind2_5) {
    // These four need no free room. A post 2 m behind him blocks 7, which needs 2.5 m, but not 4,
    // which needs 1.5, and the list becomes 1, 2, 5, 6, 3, 4, 8.
    std::vector<int> c{1, 2, 5, 6};
    if (!postAhead2) c.push_back(3);
    if (!postBehind1_5) c.push_back(4);
    if (!postBehind2_5) c.push_back(7);
    if (!postAhead2) c.push_back(8);
    return c;
}
