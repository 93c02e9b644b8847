/*
 * Works out where one player should run for the ball and hands that point to his PlayerMove. init
 * has to come first, as it fills the references and limits the later steps read. update then asks
 * chooseTarget, which goes by takesAirChase to airTarget, built on the predicted drop points, or
 * to groundTarget, built on the ball's present roll. Both look a few moments ahead for a meeting
 * point, and before that search both test whether the ball is heading into a team-mate.
 */
#include "controls/ChaseBallControler.h"

#include <algorithm>

#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/Layers.h"
#include "core/MovePredict.h"
#include "core/PlayerMove.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

using engine::Vector3;

namespace {

constexpr float kAirRay = 10;
constexpr float kGroundRay = 15;
constexpr float kFarFromBall = 6;

Vector3 flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

float flatDistance(Vector3 a, Vector3 b) {
    return flat(a - b).magnitude();
}

}  // namespace

void ChaseBallControler::init(APlayer& player, Ball& ball, float maxSpd_, RoleEnum role_) {
    _myTrans = player.transform();
    _myRig = player.rig;
    _moveComp = player.getComponent<PlayerMove>();
    _ball = &ball;
    _targetTrans = ball.transform();
    _ballRig = ball.getComponent<BallBody>();
    _predict = ball.predict();
    maxSpd = maxSpd_;
    role = role_;
    gravity = 9.81f;
    // This radius is the slack in the reach tests: at 5 m/s a point 5.5 m away still counts as
    // reachable in 1 s.
    playerRadius = 0.5f;
    // A collider switched off has empty bounds: his body's own height stands in for it.
    const float colliderTall = player.rootCollider ? player.rootCollider->bounds().size().y : 0.0f;
    playerTall = colliderTall > 0 ? colliderTall : player.playerTall;
    layer = Layers::maskOf(player.isFriend() ? Layers::FRIEND : Layers::ENEMEY);
}

bool ChaseBallControler::canReachDP(const BallDropPoint& dp) const {
    if (!_myTrans) return false;
    return reachesIn(flatDistance(_myTrans->position(), dp.pos), playerRadius, dp.reachTime);
}

Vector3 ChaseBallControler::getSpinDropPos(const BallDropPoint& P) const {
    const Vector3 spin = _ball ? _ball->velDeltaBySpin : Vector3::zero;
    // The spin acts as a constant acceleration, hence half of it times the time squared: 2 m/s²
    // over 1 s shifts the crossing by 1 m.
    return P.pos + 0.5f * spin * (P.reachTime * P.reachTime);
}

bool ChaseBallControler::hitsOwnSide(Vector3 from, Vector3 dir, float length) const {
    // A ball at rest gives no direction to cast along, so no one counts as standing in its way.
    if (dir.normalized() == Vector3::zero) return false;
    return engine::Physics::Raycast(from, dir, length, layer);
}

void ChaseBallControler::update(bool ignoreAirBall) {
    if (!_myTrans || !_moveComp || !_targetTrans) return;
    const Vector3 P = _myTrans->position();
    // Behind the goal line the chase does not steer him.
    if (P.z >= GameConfig::doorPos.z - 0.1f) return;
    const Target t = chooseTarget(ignoreAirBall);
    const Vector3 hv = flat(_ballRig ? _ballRig->velocity() : Vector3::zero);
    // A target on the side the ball rolls towards gets IMMDIATELY_STOP; one against the roll, or a
    // ball at rest (dot product 0), gets PRE_DECELERATE.
    const ArriveMoveEnum arrive =
        Vector3::Dot(t.pos - P, hv) > 0 ? ArriveMoveEnum::IMMDIATELY_STOP : ArriveMoveEnum::PRE_DECELERATE;
    _moveComp->moveUpdate(t.pos, maxSpd, t.keepDis, arrive, false);
}

ChaseBallControler::Target ChaseBallControler::chooseTarget(bool ignoreAirBall) const {
    // Without the ball's predictor (a replayed kick) only the ground chase can be reckoned.
    if (!_myTrans || !_targetTrans) return {};
    const Vector3 B = _targetTrans->position();
    const Vector3 P = _myTrans->position();
    const Vector3 v = _ballRig ? _ballRig->velocity() : Vector3::zero;
    const Vector3 u = flat(B - P).normalized();
    const float d = flatDistance(P, B);
    // The null test must stay ahead of takesAirChase, since it and airTarget use the predictor
    // unchecked.
    if (!ignoreAirBall && _predict && takesAirChase(B, P, v, u)) return airTarget(B, P, v, u, d);
    return groundTarget(B, P, v, d);
}

bool ChaseBallControler::takesAirChase(Vector3 B, Vector3 P, Vector3 v, Vector3 u) const {
    const BallDropPoint& H = *_predict->getDropPoint(BallDropPointType::FIRST_HEAD);
    if (flatDistance(P, getSpinDropPos(H)) < maxSpd * H.reachTime) return true;
    if (B.y > playerTall) return true;
    // For a ball still rising below his height, the air chase is taken when the crossing is beyond
    // him or does not lie on the ball's side of him.
    if (B.y < playerTall && v.y > 0 && H.reachTime > 0)
        return !canReachDP(H) || Vector3::Dot(flat(H.pos - P), u) <= 0;
    return false;
}

ChaseBallControler::Target ChaseBallControler::airTarget(Vector3 B, Vector3 P, Vector3 v, Vector3 u,
                                                         float d) const {
    const BallDropPointType type =
        role == RoleEnum::MIDDLE ? BallDropPointType::FIRST_GROUND : BallDropPointType::FIRST_HEAD;
    const BallDropPoint& R = *_predict->getDropPoint(type);
    Target t{getSpinDropPos(R), 0.1f};
    // A defender gets 1 m of slack instead of 0.5 m. A crossing with no time left, or out of range
    // even so, gives way to the second bounce.
    const float k = role == RoleEnum::DEFENDER ? 2.0f : 1.0f;
    if (R.reachTime <= 0 || !reachesIn(flatDistance(P, t.pos), playerRadius * k, R.reachTime))
        t.pos = getSpinDropPos(*_predict->getDropPoint(BallDropPointType::SECOND_GROUND));
    if (hitsOwnSide(B, v, kAirRay)) {
        // One of his own will take it: edge half a metre towards the ball.
        t.pos = P + 0.5f * u;
        return t;
    }
    if (role == RoleEnum::DEFENDER || maxSpd <= 0) return t;
    const Vector3 hv = flat(v);
    // Samples 15, 30, 45 and 60 percent of his running time to the ball: 10 m at 5 m/s takes 2 s,
    // so 0.3, 0.6, 0.9 and 1.2 s. The first point within reach replaces the drop point.
    for (int i = 1; i <= 4; ++i) {
        const float tau = d / maxSpd * static_cast<float>(i) * 0.15f;
        const Vector3 Q = B + hv * tau;
        const float h = B.y + v.y * tau - 0.5f * gravity * tau * tau;
        // Goes on instead of stopping, as a falling ball may come within reach at a later sample.
        if (h > playerTall) continue;
        if (reachesIn(flatDistance(P, Q), 2 * playerRadius, tau)) {
            t.pos = {Q.x, h, Q.z};
            break;
        }
    }
    return t;
}

ChaseBallControler::Target ChaseBallControler::groundTarget(Vector3 B, Vector3 P, Vector3 v, float d) const {
    const Vector3 hv = flat(v);
    if (hitsOwnSide(B, hv, kGroundRay)) return {B, 0.3f};
    if (maxSpd > 0) {
        // The same search along the ground, at 10 to 50 percent of his running time and with the
        // single radius as slack.
        for (int i = 1; i <= 5; ++i) {
            const float tau = d / maxSpd * static_cast<float>(i) * 0.1f;
            const Vector3 Q = B + hv * tau;
            if (reachesIn(flatDistance(P, Q), playerRadius, tau)) return {Q, 0.1f};
        }
    }
    if (d >= kFarFromBall) return {B, 0.1f};
    // Close in, he leads the ball by the time to close the gap. With d 3, top speed 5 and the ball
    // coming straight at him at 3 m/s, closing is 8 and the lead 0.375 s. The lower bound of
    // maxSpd keeps the lead short when the ball runs away from him.
    const float closing = std::max((hv - _myTrans->forward() * maxSpd).magnitude(), maxSpd);
    // A chaser who cannot run, at a ball that does not roll, just goes to it.
    if (!(closing > 0)) return {B, 0.1f};
    return {B + hv * (d / closing), 0.1f};
}
