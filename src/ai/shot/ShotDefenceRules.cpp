/*
 * Decides from one frame's facts how an opponent answers a shot: a tackle, a first touch, an
 * evasion or nothing. The functions keep no state, and an empty result means the rule does not
 * apply, so a caller can go on to another. Distances and most angles are taken flat, while height
 * is tested apart. Costly or random questions come in as callbacks and are put after the cheap
 * tests.
 */
#include "ai/shot/ShotDefenceRules.h"

#include <cmath>

#include "core/MatchHelper.h"

using engine::Vector3;

namespace ShotDefenceRules {

namespace {

Vector3 flat(Vector3 v) {
    return MatchHelper::getNoYVec(v);
}

}  // namespace

std::string evade(Vector3 R, Vector3 V, Vector3 ballVel) {
    // A steeply rising ball is jumped at whatever its side; otherwise the sign of the flight
    // velocity along R picks the clip.
    if (V.y > 5) return "WallEvadeJump1";
    return Vector3::Dot(flat(ballVel), R) > 0 ? "DefenderEvade_R" : "DefenderEvade_L";
}

std::optional<ShotDefence> tacleBallBack(const ShotDefenceFacts& f) {
    const Vector3 q = flat(f.Q - f.P);
    if (f.Q.y > 1 || f.speed > 2.5f) return std::nullopt;
    if (q.magnitude() <= 1 || q.magnitude() >= 1.75f) return std::nullopt;
    const Vector3 vf = flat(f.V);
    // For a ball behind him that crosses his back: the predicted point lies more than 150 degrees
    // from F, and the ball moves at 55 to 125 degrees to F.
    if (vf.magnitude() > 6 && std::abs(Vector3::Angle(f.F, q) - 180) < 30 &&
        std::abs(Vector3::Angle(vf, f.F) - 90) < 35)
        return ShotDefence{ShotDefence::Kind::TACLE_BALL_BACK};
    return std::nullopt;
}

std::optional<ShotDefence> slideTacle(const ShotDefenceFacts& f) {
    if (f.playShootingAni || f.isAcceptingBall || f.elapsed < 0.15f) return std::nullopt;
    // Leads the ball by 0.05 s, so one at 10 m/s is met 0.5 m further on. The returned point keeps
    // its height.
    const Vector3 T = f.B + f.V * 0.05f;
    const Vector3 t = flat(T - f.P);
    if (t.magnitude() < 0.7f || t.magnitude() > 2.5f || f.speed < 3) return std::nullopt;
    // Tested against both the first and the present facing, so a defender who has since turned
    // away from initForward does not slide.
    if (Vector3::Angle(t, f.initForward) > 45 || Vector3::Angle(t, f.F) > 45) return std::nullopt;
    // The shot must cross his facing, at 30 to 150 degrees; one nearly along it is left alone.
    if (std::abs(Vector3::Angle(f.shootDir, f.F) - 90) > 60) return std::nullopt;
    return ShotDefence{ShotDefence::Kind::SLIDE_TACLE, T};
}

std::optional<ShotDefence> tacleBall(const ShotDefenceFacts& f, float tacleBallTime) {
    if (f.playShootingAni || f.willLose) return std::nullopt;
    const Vector3 b = flat(f.B - f.P);
    const Vector3 vf = flat(f.V);
    if (f.elapsed < tacleBallTime) {
        // b runs from P to B and -vf back along the ball's path, so a small angle between them
        // means the ball is coming at him. Past 0.1 s he does nothing until the window closes.
        if (b.magnitude() < 3 && vf.magnitude() > FAST_BALL && f.elapsed < 0.1f &&
            Vector3::Angle(b, -vf) < 30 && Vector3::Angle(f.F, b) < 55)
            return ShotDefence{ShotDefence::Kind::ANIMATION, {}, {evade(f.R, f.V, f.ballVel), true}};
        return std::nullopt;
    }
    // After the window a slow ball is refused, not a fast one, and the ball must still travel
    // within 50 degrees of the shot, so a strong deflection ends the chance.
    if (vf.magnitude() < FAST_BALL || b.magnitude() > 2 || Vector3::Angle(vf, f.shootDir) > 50 ||
        Vector3::Angle(b, f.F) > 90)
        return std::nullopt;
    return ShotDefence{ShotDefence::Kind::TACLE_BALL, f.B};
}

std::optional<Challenge> taclePlayerWhenShoot(const ShotDefenceFacts& f,
                                              const std::function<bool()>& firstHitIsMe,
                                              const std::function<float()>& draw,
                                              const ShooterChallengeRanges& r) {
    if (f.elapsed > 0.1f || !f.hasShooter || f.B.y > 1) return std::nullopt;
    const Vector3 b = flat(f.B - f.P);
    const float bd = b.magnitude();
    const float a = Vector3::Angle(f.F, b);
    const float a2 = Vector3::Angle(b, flat(f.shooter - f.P));
    // Looks a full second ahead along V, so for a fast ball the direction of travel outweighs
    // where it is now.
    const float side = Vector3::Dot(f.R, flat(f.B + f.V - f.P));
    const Vector3 vf = flat(f.V);
    // firstHitIsMe stands last so that the cast is made only after the other tests pass. When it
    // fails, the challenges below are still tried.
    if (bd < r.castRange && a < 45 && a2 < 45 && vf.sqrMagnitude() > r.castSpeedSq && firstHitIsMe()) {
        std::string name;
        if (draw() < 0.3f)
            name = "WallEvadeJump1";
        else if (f.Q.y > 1.2f && vf.magnitude() > 15)
            name = "EnemeyHitFall";
        else
            name = Vector3::Dot(flat(f.ballVel), f.R) > 0 ? "DefenderEvade_R" : "DefenderEvade_L";
        return Challenge{name, r.evadeWatchesBall};
    }
    // Comes before the slide and takes the nearer balls. With the default ranges the slide is left
    // with 1.2 to 1.5 m: at 1.3 m and 50 degrees he slides, at 1.15 m he uses TaclePlayer_Back.
    if (bd < r.tacleRange && a < 120)
        return Challenge{bd < 1.1f ? "TaclePlayer_Back2" : "TaclePlayer_Back", true};
    if (a < 60 && bd < r.slideRange && a2 < 60)
        return Challenge{side > 0 ? "SlideTacle_L" : "SlideTacle_R", r.slideWatchesBall};
    return std::nullopt;
}

std::optional<ShotDefence> urgentAcceptBall(const ShotDefenceFacts& f, float delay,
                                            const std::function<bool()>& pathBlocked) {
    const Vector3 vf = flat(f.V);
    if (f.willLose || f.elapsed < delay * 0.5f || f.Q.y > 1.1f || vf.magnitude() <= 6) return std::nullopt;
    // Asked before the distance tests, but not for slow, high or early balls.
    if (pathBlocked()) return std::nullopt;
    const Vector3 b = flat(f.B - f.P);
    const Vector3 q = flat(f.Q - f.P);
    if (b.magnitude() < 0.85f || b.magnitude() >= 2) return std::nullopt;
    // The gap left after he has run 0.1 s at his present speed. At 1.5 m and 3 m/s it is 1.2, a
    // first touch; at 1 m/s it is 1.4, a slide if the ball is faster than 8 m/s and within 35
    // degrees.
    const float k = q.magnitude() - 0.1f * f.speed;
    if (k < 0.7f || k > 2) return std::nullopt;
    const float a = Vector3::Angle(q, f.F);
    if (a > 45 || std::abs(Vector3::Angle(b, vf) - 90) > 45) return std::nullopt;
    const bool slide = k > 1.25f && a < 35 && vf.magnitude() > 8 && f.speed >= 1;
    return ShotDefence{slide ? ShotDefence::Kind::SLIDE_TACLE : ShotDefence::Kind::URGENT_ACCEPT, f.Q};
}

bool controlsBall(const TouchFacts& f) {
    // All four must hold, or the ball rebounds. At exactly 13.5 m/s, or exactly at reactTime, it
    // still rebounds, while 45 degrees is accepted.
    return f.angle <= 45 && f.flatBallSpeed < FAST_BALL && f.sinceShot > f.reactTime &&
           f.sinceDoorOrKeeper > 0.4f;
}

}  // namespace ShotDefenceRules
