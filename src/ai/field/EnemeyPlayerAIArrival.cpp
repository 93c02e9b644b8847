// The opponent's decisions on a ball about to reach him or touching him: interceptions of fast low balls
// and scripted passes, tackles behind and beside him, headers, overhead and direct clearances, and on
// contact a deflection, a header away, a dribble or control.
#include <cmath>
#include <type_traits>

#include "ai/field/EnemeyAcceptBallAI.h"
#include "ai/field/EnemeyBicycleSaveAI.h"
#include "ai/field/EnemeyHeadKickOutAI.h"
#include "ai/field/EnemeyHitBallAI.h"
#include "ai/field/EnemeyJumpUpAI.h"
#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/UrgentAcceptBallAI.h"
#include "ai/shot/EnemeyDribbleAI.h"
#include "ai/shot/SlideTacleAI.h"
#include "ai/shot/TacleBallAI.h"
#include "ai/shot/TacleBallBackAI.h"
#include "ai/shot/WaitToKickBallOutAI.h"
#include "controls/DribbleUtil.h"
#include "controls/FakeMovingBall.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallTrigger.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/PlayerAct.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

namespace {

constexpr float kPathRay = 1.5f;  // m

// The target has to be written between setAI and init, so that it is already in place when init
// runs. SlideTacleAI keeps it in targetPos; the other states installed here keep it in estPos.
template <class T>
void installAt(APlayer& player, Vector3 at) {
    T* next = player.setAI<T>();
    if constexpr (std::is_same_v<T, SlideTacleAI>)
        next->targetPos = at;
    else
        next->estPos = at;
    next->init();
}

}  // namespace

// A ball with no horizontal movement has no direction to cast along, so the answer is false and
// callers treat the path as unblocked.
bool EnemeyPlayerAI::layerInBallPath(const char* layer) const {
    const Vector3 dir = flat(ballVel()).normalized();
    if (dir == Vector3::zero) return false;
    return engine::Physics::Raycast(ballTrans->position(), dir, kPathRay, Layers::maskOf(layer));
}

// Works only on a ball faster than 7 m/s (49 is the square) whose p1() is no higher than 1.1 m,
// and gives way when another opponent already stands in its path. On success the next state is
// installed before the return, so the caller must end this state's frame.
bool EnemeyPlayerAI::needUrgentAcceptBall() {
    const KickSession* s = fieldai::session();
    const Vector3 q = p1();
    const Vector3 v = flat(ballVel());
    const float sq = v.sqrMagnitude();
    if (!s || s->willLose() || q.y > 1.1f || sq <= 49) return false;
    if (layerInBallPath(Layers::ENEMEY)) return false;
    if (!(__meToBallDisNoY >= 0.85f && __meToBallDisNoY < 2)) return false;
    const Vector3 d = flat(q - myTrans->position());
    // A tenth of a second of his own running is taken off the distance. With the point 1.8 m away
    // and a speed of 5 m/s, m is 1.3, just far enough for a slide.
    const float m = d.magnitude() - 0.1f * myRig->velocity().magnitude();
    if (m < 0.7f || m > 2) return false;
    const float a = angle(d, myTrans->forward());
    // The point must lie within 55 degrees of his facing, and the ball must cross his line of
    // sight at 45 to 135 degrees, which leaves out balls coming straight at him or running
    // straight away.
    if (a > 55 || std::abs(angle(__meToBallDeltaPosNoY, v) - 90) > 45) return false;
    // Sliding needs room, pace and a straight approach: over 1.25 m, a ball above 8 m/s and under
    // 35 degrees. Otherwise he stretches for a first touch.
    if (m > 1.25f && sq > 64 && a < 35)
        installAt<SlideTacleAI>(*player, q);
    else
        installAt<UrgentAcceptBallAI>(*player, q);
    return true;
}

bool EnemeyPlayerAI::needUrgentAcceptBallForFakeMovingBall() {
    return fieldai::interceptScriptedPass(*this, _startTime);
}

// For a ball crossing behind a man who is slow or standing, at most 2.5 m/s. The point must be
// more than 1 m and less than 1.75 m away, and the ball faster than 6 m/s.
bool EnemeyPlayerAI::checkNeedTacleBallBack() {
    const Vector3 q1 = p1();
    if (q1.y > 1 || myRig->velocity().sqrMagnitude() > 6.25f) return false;
    const Vector3 q = flat(q1 - myTrans->position());
    const float qq = q.sqrMagnitude();
    if (qq <= 1 || qq >= 3.0625f) return false;
    const Vector3 v = flat(ballVel());
    if (v.sqrMagnitude() <= 36) return false;
    const Vector3 f = myTrans->forward();
    // The point must lie within 30 degrees of straight behind him, and the ball must travel within
    // 35 degrees of square to his facing.
    if (std::abs(angle(f, q) - 180) >= 30 || std::abs(angle(v, f) - 90) >= 35) return false;
    fieldai::install<TacleBallBackAI>(*player);
    return true;
}

bool EnemeyPlayerAI::checkNeedTacleBall() {
    const KickSession* s = fieldai::session();
    if (!s || !s->isFirstBallReady || s->playShootingAni || s->willLose()) return false;
    const float since = engine::Time::time() - s->shootTime;
    if (since < 0.1f || since > 0.35f) return false;
    const Vector3 me = myTrans->position();
    const Vector3 q1 = p1();
    const Vector3 q = flat(q1 - me);
    const float d2 = q.sqrMagnitude();
    const Vector3 v = flat(ballVel());
    if (d2 < 1) return false;
    // A 0.5 m sphere swept 5 m along the path gives up the tackle when a player of either side
    // would meet the ball. A still ball skips the sweep but fails the speed test below.
    if (v != Vector3::zero) {
        engine::RaycastHit hit;
        const int mask = Layers::maskOf(Layers::ENEMEY) | Layers::maskOf(Layers::FRIEND);
        if (engine::Physics::SphereCast(ballTrans->position(), 0.5f, v.normalized(), hit, 5, mask))
            return false;
    }
    // The ball and the point must both be in front of him and on the same side, so he doesn't
    // lunge at a ball whose path has already taken it past.
    const Vector3 f = myTrans->forward();
    if (angle(__meToBallDeltaPosNoY, f) > 90 || v.sqrMagnitude() < 182.25f ||
        Vector3::Dot(__meToBallDeltaPosNoY, q1 - me) < 0 || angle(q, f) > 90)
        return false;
    // Two reaches that overlap between 1.25 and 1.35 m of height. The low one goes out to about
    // 2.1 m; the high one covers about 1.5 to 2.6 m and needs a direction within about 7 degrees
    // of square to the path.
    const bool low = q1.y <= 1.35f && d2 <= 4.5f;
    const bool high = q1.y >= 1.25f && d2 >= 2.2f && d2 <= 7 &&
                      std::abs(Vector3::Dot(q.normalized(), v.normalized())) < 0.125f;
    if (!low && !high) return false;
    installAt<TacleBallAI>(*player, q1);
    return true;
}

bool EnemeyPlayerAI::checkNeedJump() {
    const KickSession* s = fieldai::session();
    if ((levelData && levelData->useModel) || !s || !s->isFirstBallReady) return false;
    const Vector3 q = p5();
    const Vector3 h = flat(q - myTrans->position());
    if (angle(h, __meToBallDeltaPosNoY) >= 120) return false;
    // He has 0.5 s to get under the ball at no more than 3.5 m/s, which limits the reach to 1.75
    // m. The same 0.5 s is passed on as the jump's time.
    if (h.magnitude() > 5 || h.magnitude() / 0.5f > 3.5f) return false;
    const float tall = player->playerTall;
    // The ball must be above a standing header but within a leap: for a player 1.8 m tall, between
    // 1.98 and 3.15 m. He also needs an opponent near to contest it, and nobody near him already
    // jumping.
    if (!(q.y > tall * 1.1f && q.y < tall + 1.35f) || !isEnemeyNear() || otherPlayerJumpingNearMe())
        return false;
    auto* jump = player->setAI<EnemeyJumpUpAI>();
    jump->targetPos = q;
    jump->time = 0.5f;
    jump->init();
    return true;
}

// Takes a ball that has just passed over him: within 0.8 m, moving away, within 0.3 m of head
// height and not rising, while he faces +z. After a contact accepted by onHitBallTrigger, or when
// he touched the ball last, it is refused.
bool EnemeyPlayerAI::checkNeedBicycleSave() {
    if (_hitTrigger) return false;
    const Vector3 v = ballVel();
    if (angle(__meToBallDeltaPosNoY, flat(v)) > 45 || __meToBallDisNoY > 0.8f) return false;
    const float tall = player->playerTall;
    const float y = ballTrans->position().y;
    if (y < tall - 0.3f || y > tall + 0.3f || v.y > 0 || myTrans->forward().z <= 0) return false;
    const KickSession* s = fieldai::session();
    if (!s || s->holded || s->willLose() || fieldai::isPlayer(*this, s->lastHitBallPlayer.get()))
        return false;
    fieldai::install<EnemeyBicycleSaveAI>(*player);
    return true;
}

bool EnemeyPlayerAI::checkCanDirectKickOut() {
    const KickSession* s = fieldai::session();
    if (!s || s->isDribble || s->isAcceptingBall || s->playShootingAni || !s->isFirstBallReady) return false;
    // Just after the ball's start, under 0.5 s and under 3 m travelled, he leaves it alone unless
    // the kick is a pass.
    if (ball && engine::Time::time() - ball->startTime() < 0.5f && ball->movedDis() < 3 && !isPass())
        return false;
    const Vector3 me = myTrans->position();
    const Vector3 q = p3();
    // The ball must come to his feet: p3() no higher than 0.7 m and within about 0.45 m of him,
    // with the ball arriving from less than 65 degrees off that direction.
    if (q.y > 0.7f || flat(q - me).sqrMagnitude() >= 0.2f) return false;
    if (angle(-flat(ballVel()), flat(q - me)) >= 65) return false;
    // An attacker no farther away than the ball and within 45 degrees of its direction could get
    // in between, so the clearance is dropped.
    for (const auto& m : s->teamMates) {
        if (!m) continue;
        const Vector3 d = m->transform()->position() - me;
        if (d.sqrMagnitude() <= __meToBallDisNoY * __meToBallDisNoY &&
            angle(flat(d), __meToBallDeltaPosNoY) < 45)
            return false;
    }
    auto* out = player->setAI<WaitToKickBallOutAI>();
    out->estPos = q;
    out->time = 0.3f;
    out->init();
    return true;
}

// Body contacts take the sensor's route, so both share one set of conditions and the single use of
// _hitTrigger.
void EnemeyPlayerAI::onHitBallCollider() {
    if (_replaced || !player || !player->trigger || !ballTrans) return;
    onHitBallTrigger(*player->trigger, player->trigger->getTouchPoint(*ballTrans));
}

void EnemeyPlayerAI::onHitBallTrigger(BallTrigger& /*p*/, TouchPoint /*touchPoint*/) {
    const KickSession* s = fieldai::session();
    if (_replaced || !s || !player || !ballTrans || _passedTime < 0.05f) return;
    const float now = engine::Time::time();
    if (now - s->shootTime < 0.2f || s->isLose()) return;
    if (s->shootedNum == 0 || s->holded || s->willHolded || s->isWin() || !s->playing()) return;
    if (s->isDribble || s->isAcceptingBall || s->willLose() || s->isKickBallOut || s->playShootingAni) return;
    if (ballTrans->position().y > player->playerTall + 0.5f) return;
    // A ball still faster than 2 m/s within half a second of hitDoorOrKeeperTime is left to run
    // on.
    if (now - s->hitDoorOrKeeperTime < 0.5f && ballVel().sqrMagnitude() > 4) return;
    // The flag is set only once every condition has passed: a refused contact leaves later ones
    // open, while an accepted one is the last this state answers.
    if (_hitTrigger) return;
    _hitTrigger = true;
    onAccepttedBall();
}

// The touch is recorded in the session before the next state is installed, so that state's init
// already finds this player as the last to touch the ball.
void EnemeyPlayerAI::onAccepttedBall() {
    KickSession* s = fieldai::session();
    if (!s || !player) return;
    s->hitPlayer = true;
    s->lastHitBallPlayer = gameObject();
    s->setLastBallVel(ball ? ball->ballVel : Vector3::zero);
    const float a = angle(myTrans->forward(), flat(ballTrans->position() - myTrans->position()));
    // The cases run from least to most control. Within 0.4 s of the shot, or with the ball over 45
    // degrees off his facing, it merely strikes him. From 0.2 m below his height upwards he heads
    // it, so at 1.8 m tall from 1.6 m. Only then is a dribble considered, and plain control is
    // what remains.
    if (engine::Time::time() - s->shootTime <= 0.4f || a > 45)
        fieldai::install<EnemeyHitBallAI>(*player);
    else if (ballTrans->position().y >= player->playerTall - 0.2f)
        fieldai::install<EnemeyHeadKickOutAI>(*player);
    else if (DribbleUtil::enemeyNeedDribble(*player))
        fieldai::install<EnemeyDribbleAI>(*player);
    else
        fieldai::install<EnemeyAcceptBallAI>(*player);
}
