/*
 * Chooses the animation for a ground shot from a snapshot of facts, and answers what follows from
 * that choice: the time to contact, how the body turns, and whether the ball may be touched. The
 * small predicates each describe one kind of shot and may overlap, so the order in
 * chooseGroundShot() decides between them. The chosen name, a base plus "_L" or "_R", is the key
 * that groundShotTime() and groundShotTurn() work from, so a renamed or added clip has to be
 * changed in all of them.
 */
#include "ai/shot/GroundShotRules.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/GameConfig.h"
#include "core/MatchHelper.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kFps = 60;

Vector3 turned(Vector3 v, float degrees) {
    return Quaternion::Euler(0, degrees, 0) * v;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

// "<base>_L" when left, else "<base>_R".
std::string sided(std::string_view base, bool left) {
    return std::string(base) + (left ? "_L" : "_R");
}

float flatDis(Vector3 a, Vector3 b) {
    return MatchHelper::getNoYVec(a - b).magnitude();
}

// A ball nearer the point a metre along -side than the point a metre along +side.
bool nearerMinusSide(Vector3 body, Vector3 side, Vector3 ball) {
    return flatDis(ball, body - side) < flatDis(ball, body + side);
}

}  // namespace

bool isLeftFootAni(std::string_view name) {
    return endsWith(name, "_L");
}

bool isRightFootAni(std::string_view name) {
    return endsWith(name, "_R");
}

namespace GroundShot {

float shotAngle(const GroundShotFacts& f) {
    // Measured from the facing at the start, not the current one, so the kind of shot does not
    // change as the body turns.
    return Vector3::Angle(f.startForward, f.shootDir);
}

bool isRunning(const GroundShotFacts& f) {
    return f.lastAction == ShootType::DRIBBLE || f.playerVelAfterAcceptBall.magnitude() > 3;
}

bool isHeelShoot(const GroundShotFacts& f) {
    return Vector3::Angle(f.startForward, f.shootDir.normalized()) >= 150 && f.touchPoint.y > -0.2f &&
           (f.keeperWithin5_5 || f.powerPercent < 0.9f);
}

bool isCross(const GroundShotFacts& f) {
    const float a = shotAngle(f);
    // Shares the 60 degree edge with isCross2(). The chooser asks this one first, so exactly 60
    // falls to Cross2 only when the contact is low on a low ball.
    return a >= 60 && a < 110 && f.powerPercent <= SOFT_POWER &&
           (f.touchPoint.y > -0.5f || f.ballPos.y > 0.5f);
}

bool isCross2(const GroundShotFacts& f) {
    const float a = shotAngle(f);
    return f.powerPercent <= SOFT_POWER && a >= 30 && a <= 60;
}

bool isBackShoot(const GroundShotFacts& f) {
    // Overlaps the heel from 150 degrees on; the heel is tested first, and this takes those it
    // turns down.
    return f.estAcceptBallReachTime <= 0 && Vector3::Angle(f.startForward, f.shootDir.normalized()) >= 130;
}

bool isSideShoot(const GroundShotFacts& f) {
    return shotAngle(f) >= 50;
}

bool isCurveShoot(const GroundShotFacts& f) {
    // At exactly SOFT_POWER the curve, chip and push tests can all accept the power, and the curve
    // is asked first. Running shots at 0.95 or more are left to the straight clips.
    return std::abs(f.touchPoint.x) >= 0.4f && f.powerPercent >= SOFT_POWER &&
           !(isRunning(f) && f.powerPercent >= 0.95f);
}

bool isChipShoot(const GroundShotFacts& f) {
    return f.touchPoint.y <= -0.25f && f.powerPercent <= SOFT_POWER;
}

bool isPushShoot(const GroundShotFacts& f) {
    return f.touchPoint.y > -0.25f && f.powerPercent <= SOFT_POWER && shotAngle(f) < 35;
}

bool isSkillShoot(const GroundShotFacts& f) {
    const Vector3 goal = GameConfig::doorPos;
    const Vector3 worldForward = Vector3::forward;
    // Everything from here is a veto, and the shot qualifies only by passing them all.
    if (f.estAcceptBallReachTime != 0) return false;
    if (f.lastAction != ShootType::DRIBBLE && f.lastAction != ShootType::ACCEPET_BALL) return false;
    if (f.lastAction == ShootType::ACCEPET_BALL) {
        // Straight from a reception the demands are stricter: a ball at rest, low, near the goal
        // and in front of the body, with no opponent close.
        if (f.lastBallVel != Vector3::zero) return false;
        if (goal.z - f.ballPos.z > 11 || f.ballPos.y >= 0.5f) return false;
        if (Vector3::Angle(f.bodyForward, MatchHelper::getNoYVec(f.ballPos - f.bodyPos)) > 20) return false;
        // A negative product means body and shot lean to opposite sides of the pitch; a zero
        // passes.
        if (f.bodyForward.x * f.shootDir.x < 0) return false;
        if (f.opponentWithin1_25) return false;
    }
    if (Vector3::Angle(f.shootDir, MatchHelper::getNoYVec(goal - f.ballPos)) > 90) return false;
    if (Vector3::Angle(f.bodyForward, worldForward) > 130) return false;
    // Skipped when the shot is close to the facing or the body looks almost straight up the pitch.
    // Otherwise a body turned towards +x may shoot only to its own right, and one towards -x only
    // to its left.
    if (Vector3::Angle(f.shootDir, f.bodyForward) > 20 && Vector3::Angle(worldForward, f.bodyForward) > 12) {
        const float side = Vector3::Dot(f.shootDir, f.bodyRight);
        if (f.bodyForward.x > 0 && side < 0) return false;
        if (f.bodyForward.x < 0 && side > 0) return false;
    }
    if (f.shootDir.z <= 0 || f.powerPercent <= 0.5f) return false;
    if (Vector3::Distance(f.bodyPos, goal) > 16.5f) return false;
    const float ds = Vector3::Dot(f.startRight, f.shootDir);
    // The contact must lie on the side to which the shot leaves the starting line. Together with
    // the 0.45 minimum below, a shot to the right needs a touch x of at least 0.45.
    if (ds >= 0 && f.touchPoint.x < 0) return false;
    if (ds < 0 && f.touchPoint.x > 0) return false;
    const float a = shotAngle(f);
    if (a >= 45 || std::abs(f.touchPoint.x) < 0.45f) return false;
    // Where the shot's line meets the goal's plane has to be within 10 m of its centre.
    const Vector3 x = MatchHelper::getCollidePlanelPoint(f.ballPos, f.shootDir, goal, Vector3::back);
    return std::abs(x.x - goal.x) < 10;
}

}  // namespace GroundShot

GroundShotChoice chooseGroundShot(const GroundShotFacts& f, const GroundShotPredicates& p) {
    using namespace GroundShot;
    // d is taken from the body as it stands, ds from its start. Which sign means the left clip
    // differs by family: a shot to the right gives "Cross_L" but "DribbleSkillShoot_R", so the
    // comparisons below cannot be unified.
    const float d = Vector3::Dot(f.bodyRight, f.shootDir);
    const float ds = Vector3::Dot(f.startRight, f.shootDir);
    const float a = shotAngle(f);
    const bool running = isRunning(f);
    const auto pick = [](std::string_view base, bool left, float fade = DEFAULT_CROSS_FADE) {
        return GroundShotChoice{sided(base, left), fade};
    };

    // The first match wins, so special shots stand before general ones and the last line catches
    // the rest. Both crosses and the curve are asked through p, which lets a caller supply its own
    // tests.
    if (isHeelShoot(f)) return pick("Heel", nearerMinusSide(f.bodyPos, f.bodyRight, f.ballPos));
    if (isSkillShoot(f)) return pick("DribbleSkillShoot", d < 0);
    if (p.isCross(f)) return running ? pick("CrossRun", d > 0, RUNNING_CROSS_FADE) : pick("Cross", d > 0);
    if (p.isCross2(f)) return pick("Cross2", d < 0);
    if (isBackShoot(f)) return pick("ShootBackLow", d > 0);
    if (isSideShoot(f)) {
        if (running && f.estAcceptBallReachTime == 0) {
            const bool facingAway = Vector3::Angle(f.bodyForward, f.shootDir) > 90;
            return pick(facingAway ? "ShootSideFallLow" : "ShootSideLow2", d >= 0);
        }
        return pick("ShootSideLow", d >= 0);
    }
    if (p.isCurveShoot(f)) {
        // The foot follows the side of the shot's line on which the ball lies, whatever way the
        // body faces: farther from the point on +r than from the one on -r means left.
        const Vector3 r = turned(f.shootDir.normalized(), 90);
        const bool left = flatDis(f.ballPos, f.bodyPos + r) > flatDis(f.ballPos, f.bodyPos - r);
        return pick(f.freeKick && f.estAcceptBallReachTime <= 0 ? "ShootCurve2" : "ShootCurve", left);
    }
    if (isChipShoot(f)) {
        if (running || f.lastAction == ShootType::FREE_KICK)
            return pick("ShootChipRun", ds > 0, RUNNING_CROSS_FADE);
        return pick(f.powerPercent <= 0.5f ? "ShootChip" : "ShootChip2", ds > 0);
    }
    if (isPushShoot(f)) {
        if (running || f.lastAction == ShootType::FREE_KICK)
            return pick("ShootPushRun", ds > 0, RUNNING_CROSS_FADE);
        const float toGoal = Vector3::Distance(f.bodyPos, GameConfig::doorPos);
        return pick(toGoal <= NEAR_PUSH_DIS ? "ShootNearForward" : "ShootPush", ds > 0);
    }
    // A turn of 10 degrees with a touch x of 0.2 gives the straight clip; the same turn with x =
    // 0.5 goes on to the variants below.
    if (a < 13 && std::abs(f.touchPoint.x) < 0.5f)
        return pick(running ? "ShootStrightRun" : "ShootStright", ds > 0);
    if (running && f.powerPercent >= 0.93f) return pick("ShootStrightRun2", ds > 0);
    return pick("ShootStraight2", ds > 0);
}

float groundShotTime(std::string_view name) {
    // Frames to contact at 60 per second, keyed without the side: "ShootStright_L" loses two
    // characters and gives 19 / 60, about 0.317 s. A name without a side or missing here gets 6
    // frames, 0.1 s, so a new clip needs an entry and the array's size must grow with it.
    static const std::array<std::pair<std::string_view, int>, 21> kFrames{{
        {"ShootCurve", 19},       {"ShootStright", 19},   {"ShootSideLow", 19},
        {"ShootSideFallLow", 19}, {"ShootCurve2", 23},    {"ShootStrightRun", 15},
        {"ShootStrightRun2", 15}, {"ShootStraight2", 15}, {"ShootSideLow2", 15},
        {"ShootChip", 13},        {"Cross", 13},          {"DribbleSkillShoot", 13},
        {"ShootChip2", 18},       {"ShootChipRun", 9},    {"Cross2", 9},
        {"ShootPush", 10},        {"ShootPushRun", 10},   {"Heel", 12},
        {"ShootBackLow", 29},     {"CrossRun", 11},       {"ShootNearForward", 6},
    }};
    if (!isLeftFootAni(name) && !isRightFootAni(name)) return 6 / kFps;
    const std::string_view base = name.substr(0, name.size() - 2);
    for (const auto& [n, frames] : kFrames)
        if (n == base) return static_cast<float>(frames) / kFps;
    return 6 / kFps;
}

ShootAction groundShotAction(const GroundShotFacts& f) {
    // The heel goes first, as in the chooser, because from 150 degrees both tests can hold.
    if (GroundShot::isHeelShoot(f)) return ShootAction::HEEL;
    if (GroundShot::isBackShoot(f)) return ShootAction::BACK;
    return ShootAction::NORMAL;
}

GroundShotTurn groundShotTurn(std::string_view name, Vector3 shootDir, Vector3 startForward,
                              Vector3 bodyForward) {
    GroundShotTurn t;
    // The angle has no sign, so the side in the name supplies it. With a shot 60 degrees to the
    // right, "Cross_L" turns the shot's direction back by 60, onto the body's own facing, and
    // "ShootSideLow_L" by 80, which is 20 beyond it. No name stands in two of these lists, so
    // their order does not matter.
    const float a = Vector3::Angle(bodyForward, shootDir);
    t.facing = shootDir;
    if (isOneOf(name, {"ShootSideLow_L", "ShootSideFallLow_L"})) t.facing = turned(shootDir, -20 - a);
    if (isOneOf(name, {"ShootSideLow_R", "ShootSideFallLow_R"})) t.facing = turned(shootDir, a + 20);
    if (name == "ShootCurve2_L") t.facing = turned(shootDir, -5 - a);
    if (name == "ShootCurve2_R") t.facing = turned(shootDir, a + 5);
    if (isOneOf(name, {"Heel_L", "Heel_R", "ShootBackLow_L", "ShootBackLow_R"})) t.facing = -shootDir;
    if (isOneOf(name, {"Cross_L", "Cross2_R"})) t.facing = turned(shootDir, -a);
    if (isOneOf(name, {"Cross_R", "Cross2_L"})) t.facing = turned(shootDir, a);
    if (isOneOf(name, {"ShootStraight2_L", "ShootStraight2_R", "DribbleSkillShoot_L", "DribbleSkillShoot_R",
                       "CrossRun_L", "CrossRun_R"}))
        t.facing = startForward;

    const bool atContact = isOneOf(name, {"ShootStright_L", "ShootStright_R", "ShootChip_L", "ShootChip_R",
                                          "ShootChip2_L", "ShootChip2_R", "ShootPush_L", "ShootPush_R"});
    // These clips hold the facing until contact and then turn quickly: "ShootPush_L" waits 10 / 60
    // s. The others start turning at once and take a little longer.
    t.delay = atContact ? groundShotTime(name) : 0.0f;
    t.duration = atContact ? 0.1f : 0.15f;
    // For these names facing is still filled in, so a caller has to look at this flag before using
    // it.
    t.turn = !isOneOf(name, {"ShootStrightRun2_L", "ShootStrightRun2_R", "ShootCurve_L", "ShootCurve_R",
                             "ShootSideLow2_L", "ShootSideLow2_R", "ShootPushRun_L", "ShootPushRun_R"});
    t.stepForward = isOneOf(name, {"ShootSideFallLow_L", "ShootSideFallLow_R"});
    return t;
}

ShotCountGate shotCountGate(const ShotContactFacts& f) {
    // A count that has moved on from the one recorded for this shot means that another has been
    // taken since. This is tested before the first-shot case, which then passes without regard to
    // playing or the 0.3 s gap.
    if (f.shootedNum != f.orgShootedNum) return ShotCountGate::FAIL;
    if (f.shootedNum == 0) return ShotCountGate::FIRST_SHOT;
    if (!f.playing || f.sinceLastShot < 0.3f) return ShotCountGate::FAIL;
    return ShotCountGate::GO_ON;
}

bool groundShotCanTouch(const ShotContactFacts& f, bool baseOk) {
    switch (shotCountGate(f)) {
        case ShotCountGate::FAIL:
            return false;
        case ShotCountGate::FIRST_SHOT:
            // A first shot skips the reach, the angle and baseOk altogether.
            return true;
        case ShotCountGate::GO_ON:
            break;
    }
    if (f.flatDis > 1.5f || f.ballHeight > 1.35f) return false;
    // With the ball still on its way, a shot far behind the facing needs it within 1 m: at 120
    // degrees 1.2 m is refused, while 0.9 m goes on to baseOk.
    if (f.angleToShot > 110 && f.flatDis > 1 && f.estAcceptBallReachTime != 0) return false;
    return baseOk;
}
