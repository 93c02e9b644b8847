/*
 * Turns one frame's facts about a defender and the carrier into a decision: a challenge animation
 * to commit to, or a place and speed to run to. The challenge functions test narrow windows of
 * distance, angle and dribble progress in order, and the first match wins, so moving a test
 * changes which animation is played. Nothing is stored here: what must last between frames goes
 * through the caller, as the walking answer and currentP. Distances and angles are mostly taken
 * flat, so the height of the ball counts only where it is tested by itself.
 */
#include "ai/shot/DefenceRules.h"

#include <cmath>

#include "core/GameConfig.h"
#include "core/MatchHelper.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace DefenceRules {

namespace {

Vector3 flat(Vector3 v) {
    return MatchHelper::getNoYVec(v);
}

Vector3 rightOf(Vector3 facing) {
    return Quaternion::Euler(0, 90, 0) * flat(facing).normalized();
}

Vector3 blend(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}

// The target lies on the right of someone facing that way.
bool onRight(Vector3 facing, Vector3 from, Vector3 target) {
    // A target straight ahead or straight behind gives 0 and counts as left.
    return Vector3::Dot(rightOf(facing), flat(target - from)) > 0;
}

Challenge fall(const DribbleDefenceFacts& f, Vector3 facing) {
    const bool right = onRight(facing, f.P, f.targetBallPos);
    // A ball under 1 m takes the Fall2 set; the side comes from where the ball is going, not where
    // it is.
    const char* base = f.B.y < 1 ? "TacleBallFall2" : "TacleBallFall";
    return {std::string(base) + (right ? "_R" : "_L"), true, facing, false};
}

}  // namespace

std::optional<Challenge> tacleDribbleToShoot(const DribbleDefenceFacts& f) {
    if (f.B.y > 1) return std::nullopt;
    // Aims 0.1 m past the ball along the carrier's facing, a little ahead of where it lies now.
    const Vector3 e = flat(f.B + f.CF * 0.1f - f.P);
    const float dist = e.magnitude();
    const float a = Vector3::Angle(f.F, e);
    const float p = f.progress;
    if (a < 120 && dist < 1 && p >= 0.01f && p < 0.1f) {
        const Vector3 facing = flat(f.B - f.P);
        std::string name = onRight(facing, f.P, f.targetBallPos) ? "TaclePlayer_R" : "TaclePlayer_L";
        const float k = flat(f.C - f.P).magnitude();
        if (a < 45)
            name = "TaclePlayer_Back";
        else if (a > 45 && k < 0.9f)
            name = "TaclePlayer_Back2";
        // Comes last and overrides the names above: at a = 30 a carrier 1.0 m away gives Back2,
        // one 1.2 m away gives Back.
        if (k < 1.1f) name = "TaclePlayer_Back2";
        return Challenge{name, true, facing, true};
    }
    // The slide reaches further, to 1.5 m, but needs ball and carrier in roughly the same
    // direction.
    if (a < 60 && Vector3::Angle(e, flat(f.C - f.P)) < 60 && dist < 1.5f && p < 0.1f) {
        const bool left = Vector3::Dot(f.R, flat(f.targetBallPos - f.P)) < 0;
        return Challenge{left ? "SlideTacle_L" : "SlideTacle_R", true, std::nullopt, true};
    }
    return std::nullopt;
}

TacleChoice tacle(const DribbleDefenceFacts& f) {
    TacleChoice out;
    if (!f.hasDribble || f.B.y > 1) return out;
    const Vector3 b = flat(f.B - f.P);
    const float bd = b.magnitude();
    const Vector3 h = flat(f.C - f.P);
    const float hd = h.magnitude();
    // This limit holds for all the tests below, including those that measure to the ball.
    if (hd > 1.3f) return out;
    const float m = Vector3::Angle(f.F, h);
    const float l = Vector3::Angle(f.F, f.dribbleDir);
    const float p = f.progress;
    const bool hOnRight = Vector3::Dot(f.R, h) > 0;
    const bool hOnLeft = Vector3::Dot(f.R, h) < 0;
    const auto act = [&out](Challenge c) {
        out.challenge = std::move(c);
        return out;
    };

    // The carrier is behind him and crosses, with 70 to 110 degrees between the line to him and
    // his dribble. The suffix is opposite to the carrier's side.
    if (m > 150 && hd > 0.8f && std::abs(Vector3::Angle(h, f.dribbleDir) - 90) < 20)
        return act({hOnRight ? "TacleBall_Back_L" : "TacleBall_Back_R", true});
    // He runs the same way as the dribble with the carrier in front. At hd 0.9, m 30 and l 20 a
    // progress of 0.3 matches here, while 0.5 is too late and falls through to the next test.
    if (m <= 45 && hd > 0.8f && hd <= 1.3f && l < 35 && !f.isTurn && !f.isJumpRun && p <= 0.45f)
        return act(
            {hOnLeft ? "RunDragFall_R" : "RunDragFall_L", false, blend(f.dribbleDir, h.normalized(), 0.35f)});
    if (m < 65 && hd > 0.55f && hd < 1.2f && l < 40 && !f.isTurn && !f.isJumpRun && p <= 0.65f)
        return act({hOnLeft ? "RunDragFall2_R" : "RunDragFall2_L", true,
                    blend(f.dribbleDir, h.normalized(), 0.15f)});
    if (m < 35 && hd < 0.65f && l < 30 && !f.isJumpRun && p <= 0.5f) {
        // Sideways away from the carrier, so the stagger turns him off the carrier's line.
        const Vector3 s = hOnLeft ? f.R : -f.R;
        return act({"RunStagger3", true, blend(f.dribbleDir, s, 0.3f)});
    }
    if (m >= 55 && m <= 90 && hd < 0.65f && p <= 0.15f) return act({"TaclePlayer_Back2", true, b, true});
    if (m <= 45 && hd < 1 && p <= 0.15f) return act({"TaclePlayer_Back", true, b, true});
    // Covers m from 30 to 150. The standing tackles inside need 60 to 120 and a low ball; closer
    // than 0.8 m he falls instead.
    if (std::abs(m - 90) <= 60 && p <= 0.15f) {
        const bool right = onRight(b, f.P, f.targetBallPos);
        if (hd > 0.9f && f.B.y < 0.6f && std::abs(m - 90) <= 30)
            return act({right ? "TaclePlayer_R" : "TaclePlayer_L", true, b});
        if (m > 45 && hd < 0.8f) return act(fall(f, b));
    }
    // With the carrier behind him and very close, a fall stays possible until progress 0.7, long
    // after the other close challenges have ended.
    if (m > 120 && hd < 0.66f && p < 0.7f) return act(fall(f, b));
    const bool slideAtBall = bd > 0.7f && bd < 1.35f && m < 95 && Vector3::Angle(b, h) < 60 && p <= 0.15f;
    // A jump run lets the nearest opponent slide at a ball up to 2.5 m away, though the carrier
    // must still be within 1.3 m.
    const bool slideAtJump = f.isJumpRun && p > 0.01f && p <= 0.15f && bd > 0.7f && bd < 2.5f && f.place == 0;
    if (slideAtBall || slideAtJump)
        return act({onRight(b, f.P, f.targetBallPos) ? "SlideTacle_R" : "SlideTacle_L", true, b, true});
    return out;
}

std::optional<Challenge> wasPoorGuy(const DribbleDefenceFacts& f) {
    if (!f.hasDribble || f.progress > 0.1f || f.speed < 2) return std::nullopt;
    const Vector3 b = flat(f.B - f.P);
    const Vector3 t = flat(f.targetBallPos - f.P);
    // The carrier has turned at least 45 degrees off the dribble's direction, and not on his first
    // touch.
    const bool cut = Vector3::Angle(f.CF, f.dribbleDir) >= 45 && f.dribbledNum > 0;
    if (!cut || Vector3::Angle(t, f.F) < 45 || Vector3::Dot(f.CF, f.F) <= 0) return std::nullopt;
    // The ball is within about 1.58 m and behind him, and its target lies on the other side in x
    // from where he faces: he is running the wrong way.
    if (b.sqrMagnitude() > 2.5f || t.x * f.F.x >= 0 || Vector3::Angle(f.F, b) <= 90) return std::nullopt;
    const bool right = Vector3::Dot(t, rightOf(b)) > 0;
    return Challenge{right ? "TacleBallFall_R" : "TacleBallFall_L", true, b, false};
}

bool walkBack(const DribbleDefenceFacts& f, bool walking, float goBackDis) {
    if (!f.hasCarrier) return false;
    if (f.velocity.sqrMagnitude() > 0.1f && Vector3::Dot(f.F, f.velocity) > 0) return false;
    if (f.hasDribble && f.isTurn) return false;
    const float a = Vector3::Angle(f.P - f.C, f.CF);
    // Starting needs 12 degrees or less, going on only 80, so he does not flicker between walking
    // and chasing: at 50 he continues if he was walking but does not begin.
    if (a <= 80 && walking) return true;
    const float ballDis = flat(f.B - f.P).magnitude();
    if (a <= 12 && ballDis < goBackDis && GameConfig::doorPos.z - f.P.z > 4) return true;
    // With the ball 6 m or more away and him goal-side, the last answer stands.
    if (ballDis >= 6 && f.P.z > f.B.z - 0.5f) return walking;
    return false;
}

Move chaseFor1v1(const DribbleDefenceFacts& f, float& currentP, float deltaTime) {
    const float dist = Vector3::Distance(f.P, f.B);
    // With maxSpd 5 he runs 4.8 at 5 m from the ball, 4.4 at 7.5 m and 4.0 at 10 m.
    float speed = Mathf::Lerp(0.96f * f.maxSpd, 0.8f * f.maxSpd, (dist - 5) / 5);
    if (f.P.z > f.B.z) speed *= 0.9f;
    Vector3 dir = Vector3::forward;
    const float goalX = GameConfig::doorPos.x;
    // He is further out than the ball on the same side of the goal's centre, so he must come
    // inside even when he is not among the nearest two.
    const bool outer = (f.B.x > goalX && f.P.x > f.B.x) || (f.B.x < goalX && f.P.x < f.B.x);
    if (f.place < 2 || outer) {
        const float q = f.place == 0 ? 0.7f : 0.45f;
        const float target = Mathf::Lerp(0, q, dist * 0.5f);
        // currentP eases towards its target by deltaTime a call, so his line bends gradually. For
        // place 0 at 1 m the target is 0.35, and a first frame of 1/60 s moves it from 0 to about
        // 0.006.
        currentP = Mathf::Lerp(currentP, target, deltaTime);
        dir = blend(Vector3::forward, flat(f.B - f.P).normalized(), currentP).normalized();
    }
    return {f.P + dir, speed, 0, true};
}

Chase chaseWhenDribble(const DribbleDefenceFacts& f, bool isFirstBallReady) {
    Chase c;
    if (!f.hasCarrier) return c;
    const Vector3 toP = flat(f.P - f.C);
    const bool holdAfterReception =
        f.hasDribble && f.progress <= 0.35f && f.fromReception && f.dribbledNum == 1;
    // He holds back while a reception's first touch is young, or when he is already in front of
    // the carrier with more than 2.5 m between them.
    if (holdAfterReception || (toP.magnitude() > 2.5f && Vector3::Angle(f.CF, toP) < 35)) {
        c.kind = Chase::Kind::HOLD_BACK;
        c.velocityScale = 0.9f;
        return c;
    }
    const float n = toP.magnitude();
    const float a = Vector3::Angle(f.CF, toP);
    // Once the first ball is ready he may come twice as close before he stops running at the
    // carrier and runs alongside.
    const float e = isFirstBallReady ? 1.75f : 3.5f;
    const Vector3 goal = GameConfig::doorPos;
    Vector3 w = flat(f.C - f.P);
    if (n > e && n < 12) {
        if (a >= 90 || f.P.x - goal.x < 10) {
            w = blend(flat(f.C - f.P).normalized(), f.CF, 0.5f);
        } else if (n > 3.5f) {
            c.kind = Chase::Kind::WATCH;
            return c;
        }
    } else if (n <= e) {
        // Leans a tenth towards the side he is already on, which keeps him beside the carrier
        // rather than across his path.
        const Vector3 s = Vector3::Dot(f.C - f.P, f.CR) < 0 ? f.CR : -f.CR;
        w = blend(f.CF, s, 0.1f);
    }
    // Level with or behind the carrier but nearer the goal line than the ball, he runs along with
    // him, bent a quarter towards the goal when the carrier runs mostly sideways.
    if (n > 1 && a >= 90 && f.P.z > f.B.z)
        w = Vector3::Angle(f.CF, Vector3::forward) > 70 ? blend(f.CF, Vector3::forward, 0.25f).normalized()
                                                        : f.CF;
    // Both brakes return before any movement, so the direction worked out above is dropped.
    if (f.hasDribble && f.P.z > f.B.z && f.isLastDribbleNum && f.progress <= 0.7f) {
        c.kind = Chase::Kind::BRAKE;
        c.velocityScale = 0.9f;
        return c;
    }
    if (f.hasDribble && f.P.z >= f.B.z && f.targetBallPos.z >= goal.z - 6) {
        c.kind = Chase::Kind::BRAKE;
        c.velocityScale = 0.5f;
        return c;
    }
    const bool outwardsBeyond =
        (f.B.x < goal.x && f.CF.x < 0 && f.P.x < f.B.x) || (f.B.x > goal.x && f.CF.x > 0 && f.P.x > f.B.x);
    if (Vector3::Angle(f.CF, Vector3::forward) < 45 && outwardsBeyond) w = Vector3::forward;
    // Drops the backward part unless the carrier himself is heading back, so he does not give up
    // ground.
    if (w.z < 0 && Vector3::Angle(f.CF, Vector3::back) > 60) w.z = 0;
    // Set after the other directions because a turn overrules them: he goes straight at the
    // carrier.
    if (f.hasDribble && f.isTurn) w = flat(f.C - f.P).normalized();
    // Each call turns him only about a tenth of the way, so a 50 degree difference takes several
    // frames to close.
    const Quaternion turn =
        Quaternion::Lerp(Quaternion::LookRotation(flat(f.F)), Quaternion::LookRotation(w), 0.1f);
    Vector3 target = f.P + (turn * Vector3::forward).normalized();
    // The point is 1 m ahead of him and must not lie beyond the goal line.
    target.z = Mathf::Min(target.z, goal.z);
    target.y = 0;
    float speed = f.maxSpd * (a < 90 ? 0.9f : 1.0f);
    if (f.carrierIsMostForward) speed = f.maxSpd;
    c.kind = Chase::Kind::MOVE;
    c.move = {target, speed, 0.1f, false};
    return c;
}

std::optional<Move> supportRun(const DribbleDefenceFacts& f, float nearestEnemeyDis) {
    float speed = Mathf::Lerp(f.maxSpd, 0.9f * f.maxSpd, nearestEnemeyDis / 5);
    if (f.carrierIsMostForward) speed = f.maxSpd;
    if (speed <= 1.8f) return std::nullopt;
    // The second nearest runs at the ball itself but keeps 4 m off; the others aim 5 m along a
    // line between straight up or down the pitch and the ball.
    if (f.place == 1) return Move{f.B, speed, 4, false};
    const Vector3 way = f.P.z < f.B.z ? Vector3::forward : Vector3::back;
    const Vector3 dir = blend(way, flat(f.B - f.P).normalized(), 0.5f).normalized();
    return Move{f.P + dir * 5, speed, 2, false};
}

std::optional<Move> lastManRun(const DribbleDefenceFacts& f, bool isLast) {
    // Once he is 1 m or more goal-side of the ball there is nothing to gain by running.
    if (f.P.z >= f.B.z + 1) return std::nullopt;
    if (GameConfig::doorPos.z - f.P.z <= 5 || !isLast) return std::nullopt;
    return Move{f.P + Vector3::forward * 3, 0.9f * f.maxSpd, 0.3f, false};
}

}  // namespace DefenceRules
