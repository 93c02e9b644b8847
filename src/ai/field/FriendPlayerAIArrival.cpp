// The team-mate's decisions on a ball about to reach him or touching him: volleys and overhead kicks, low
// and near first-time shots, jumping headers, urgent shots and first touches, and the choice between
// shooting, dribbling and receiving on contact.
#include <cmath>

#include "ai/KickCommands.h"
#include "ai/field/AcceptBallAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/FriendJumpUpAI.h"
#include "ai/field/FriendPlayerAI.h"
#include "ai/field/UrgentAcceptBallAI.h"
#include "ai/shot/DirectShootNearAI.h"
#include "ai/shot/DribbleAI.h"
#include "ai/shot/UrgentShootAI.h"
#include "controls/DribbleUtil.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallTrigger.h"
#include "core/GameConfig.h"
#include "core/KickReferee.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "levelgen/DifficultyUtil.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

namespace {

constexpr float kFreshTime = 0.8f;  // s since the strike
constexpr float kFreshDis = 3;      // m the struck ball has moved
constexpr float kPathRay = 1.5f;    // m
const Vector3 kRight{1, 0, 0};

}  // namespace

bool FriendPlayerAI::ballFree() const {
    const KickSession* s = fieldai::session();
    return s && s->isFirstBallReady && !s->isDribble && !s->isAcceptingBall && !s->playShootingAni;
}

bool FriendPlayerAI::freshKick() const {
    // Both limits must hold for a kick to count as fresh: after 0.5 s a ball that has gone 4 m is
    // already fair game.
    return ball && engine::Time::time() - ball->startTime() < kFreshTime && ball->movedDis() < kFreshDis &&
           !isPass();
}

bool FriendPlayerAI::friendInBallPath() const {
    const Vector3 dir = flat(ballVel()).normalized();
    // A ball without horizontal movement has no path to test, so nobody is in it.
    if (dir == Vector3::zero || !ballTrans) return false;
    return engine::Physics::Raycast(ballTrans->position(), dir, kPathRay, Layers::maskOf(Layers::FRIEND));
}

Vector3 FriendPlayerAI::nearPost() const {
    // A player exactly on the goal's centre line gets the post on the positive x side.
    const float half = GameConfig::doorWidth / 2;
    return myTrans->position().x < GameConfig::doorPos.x ? GameConfig::doorPos - kRight * half
                                                         : GameConfig::doorPos + kRight * half;
}

// Looks for a first-time strike in the air at the p5() estimate, within 15 m of goal. The two
// accepted shapes, overhead kick and volley, differ in height, reach and facing, and both hand the
// strike point to setAutoShoot().
bool FriendPlayerAI::checkCanVollyShoot() {
    if (!ballFree() || freshKick()) return false;
    const Vector3 me = myTrans->position();
    const Vector3 b = ballTrans->position();
    if (flat(b - GameConfig::doorPos).sqrMagnitude() >= 225) return false;
    const Vector3 q = p5();
    if (q.y < 0.9f || q.y > player->playerTall * 1.2f) return false;
    // A ball already heading within 30 degrees of straight forward is left to run.
    if (angle(flat(ballVel()), Vector3::forward) < 30) return false;
    const float d2 = flat(q - me).sqrMagnitude();
    // The overhead kick needs the ball at head height or higher, under 0.9 m away, with the goal
    // well to his side or behind him.
    const bool overhead = d2 < 0.8f && q.y >= player->playerTall &&
                          angle(myTrans->forward(), GameConfig::doorPos - me) > 80 && isEnemeyNear();
    // The volley needs reach instead: 0.63 to 1.14 m, and at most 70% of his height, so 1.26 m for
    // a player of 1.8. The two angles keep the strike point on the goal side and on the side the
    // ball comes from.
    const bool volley = d2 > 0.4f && d2 < 1.3f && q.y <= player->playerTall * 0.7f &&
                        angle(flat(GameConfig::doorPos - me), flat(q - me)) <= 90 &&
                        angle(flat(q - me), flat(b - me)) <= 90;
    if (!overhead && !volley) return false;
    KickCommands::setAutoShoot(*player, q, 0.5f, nullptr);
    return true;
}

bool FriendPlayerAI::checkCanDirectLowShoot() {
    if (!ballFree() || freshKick()) return false;
    const Vector3 me = myTrans->position();
    const Vector3 f = myTrans->forward();
    if (flat(GameConfig::doorPos - me).sqrMagnitude() >= 169) return false;
    const float a = angle(flat(GameConfig::doorPos - me), f);
    if (a > 135) return false;
    const Vector3 q = p3();
    const Vector3 bv = flat(ballVel());
    // The ball has to be low and faster than 5 m/s, and must not already be running straight
    // forward.
    if (q.y > 0.7f || bv.sqrMagnitude() <= 25 || angle(bv, Vector3::forward) < 30) return false;
    const Vector3 h = flat(q - me);
    if (h.sqrMagnitude() >= 0.64f) return false;
    // Two situations pass: he faces the goal with the ball not noticeably behind him, or the
    // strike point isn't behind him and the ball is coming his way. In the second, -h points from
    // the strike point back to him, so the ball must travel within 65 degrees of it.
    const bool facingGoal = a < 50 && angle(f, Vector3::forward) < 20 && q.z >= me.z - 0.15f;
    const bool comingAtHim = angle(Vector3::forward, h) <= 90 && angle(bv, -h) < 65;
    if (!facingGoal && !comingAtHim) return false;
    KickCommands::setAutoShoot(*player, q, 0.3f, nullptr);
    return true;
}

bool FriendPlayerAI::isFaceDoor() const {
    const Vector3 me = myTrans->position();
    // This judges position, not facing: he is between the posts, or the near post lies within 10
    // degrees of straight forward. One metre outside the post that holds from about 5.7 m before
    // the line, but not closer.
    if (std::abs(GameConfig::doorPos.x - me.x) <= GameConfig::doorWidth * 0.5f) return true;
    return angle(flat(nearPost() - me), Vector3::forward) <= 10;
}

bool FriendPlayerAI::checkCanDirectNearShoot() {
    const KickSession* s = fieldai::session();
    if (!s || s->shootedNum == 0 || !isFaceDoor() || ballTrans->position().y > 0.5f) return false;
    const Vector3 me = myTrans->position();
    const float toLine = GameConfig::doorPos.z - me.z;
    // Up to 6 m from the line he may shoot freely; between 6 and 8 m only when an opponent is
    // within 1 m. At 7 m unmarked he therefore keeps the ball.
    if (toLine > 6) {
        if (toLine > 8) return false;
        bool pressed = false;
        for (const auto& e : s->enemeys) {
            if (e && (e->transform()->position() - me).sqrMagnitude() <= 1) pressed = true;
        }
        if (!pressed) return false;
    }
    const Vector3 f = myTrans->forward();
    // Rules out a player who faces back towards his own half.
    if (angle(f, Vector3::back) <= 70) return false;
    const bool straight = angle(f, Vector3::forward) < 30;
    for (const auto& e : s->enemeysAndKeeper) {
        // Any opponent or keeper inside the forward cone blocks the shot at whatever distance. The
        // cone is 25 degrees to either side when he faces straight on and 45 otherwise, so a
        // marker behind him doesn't count.
        if (e && angle(e->transform()->position() - me, Vector3::forward) < (straight ? 25 : 45))
            return false;
    }
    fieldai::install<DirectShootNearAI>(*player);
    return true;
}

bool FriendPlayerAI::checkNeedJump() {
    const KickSession* s = fieldai::session();
    if ((levelData && levelData->useModel) || _passedTime < 0.05f || !s || !s->isFirstBallReady) return false;
    const Vector3 me = myTrans->position();
    const Vector3 q = p5();
    // He must be within 12 m of the goal line, and the meeting point at most 0.5 m behind him.
    if (GameConfig::doorPos.z - me.z > 12 || me.z - q.z > 0.5f) return false;
    const Vector3 h = flat(q - me);
    if (angle(h, __meToBallDeltaPosNoY) >= 120) return false;
    // The approach has to fit into the half-second jump at 3.2 m/s, which leaves a reach of 1.6 m.
    if (h.magnitude() > 5 || h.magnitude() / 0.5f > 3.2f) return false;
    // The ball must be too high to play standing yet within a jump: 2.34 to 2.85 m for a player of
    // 1.8.
    if (!(q.y > _playerTall * 1.3f && q.y < _playerTall + 1.05f) || !isEnemeyNear()) return false;
    auto* jump = player->setAI<FriendJumpUpAI>();
    // Target and duration are set before init(); the duration matches the 0.5 s used for the reach
    // above.
    jump->targetPos = q;
    jump->time = 0.5f;
    jump->init();
    return true;
}

bool FriendPlayerAI::checkNeedUrgentShoot() {
    const KickSession* s = fieldai::session();
    if (!s || s->willLose() || !s->isFirstBallReady) return false;
    const Vector3 q = p1();
    if (q.y > player->playerTall + 0.1f) return false;
    // In squared terms this asks for a ball expected within 7 m of the goal and moving faster than
    // 7 m/s.
    if (flat(q - GameConfig::doorPos).sqrMagnitude() >= 49 || flat(ballVel()).sqrMagnitude() <= 49 ||
        !isFaceDoor())
        return false;
    // A team-mate standing just ahead in the ball's path has the better claim to it.
    if (friendInBallPath()) return false;
    const Vector3 me = myTrans->position();
    const Vector3 f = myTrans->forward();
    const Vector3 d = flat(q - me);
    const float D = __meToBallDisNoY;
    const bool low = q.y <= player->playerTall * 0.8f || d.magnitude() < 0.35f;
    if (D <= 2.5f && !(low && D < 0.7f)) {
        // The strike point has to be in a leg's reach, neither under his feet nor beyond 1.65 m,
        // and ahead of him, with him turned towards the goal.
        if (d.magnitude() < 0.5f || d.magnitude() > 1.65f) return false;
        if (angle(f, Vector3::forward) > 50 || angle(d, Vector3::forward) > 35 || angle(d, f) > 45)
            return false;
        // Even then his facing must lie within 20 degrees of the near post.
        if (angle(flat(nearPost() - me), f) > 20) return false;
    } else if (D > 0.7f && D < 2) {
        if (!(Vector3::Dot(__meToBallDeltaPosNoY, kRight) * Vector3::Dot(d, kRight) < 0 &&
              angle(f, Vector3::forward) < 20))
            return false;
    } else {
        return false;
    }
    auto* shot = player->setAI<UrgentShootAI>();
    shot->targetPos = q;
    shot->time = 0.1f;
    shot->init();
    return true;
}

bool FriendPlayerAI::checkNeedUrgentAcceptBall() {
    const KickSession* s = fieldai::session();
    if (!s || !s->isFirstBallReady || s->willLose()) return false;
    const Vector3 q = p1();
    const Vector3 bv = flat(ballVel());
    // Only low balls faster than 8 m/s need this early reaction; slower ones are left to the touch
    // handler.
    if (q.y > 1.1f || bv.sqrMagnitude() <= 64) return false;
    if (friendInBallPath()) return false;
    const Vector3 me = myTrans->position();
    const Vector3 f = myTrans->forward();
    const Vector3 d = flat(q - me);
    const float D = __meToBallDisNoY;
    bool take = false;
    if (D >= 1 && D < 1.8f) {
        // Subtracts the ground he covers himself in 0.1 s: at 3 m/s a point 1.2 m away counts as
        // 0.9 m and is accepted.
        const float m = d.magnitude() - 0.1f * myRig->velocity().magnitude();
        take = m >= 0.83f && m <= 1.5f && angle(d, f) <= 60 &&
               std::abs(angle(__meToBallDeltaPos, bv) - 90) <= 50;
        if (!take) return false;
    } else if (D > 0.9f && D < 2) {
        // Opposite signs mean the ball is on one side of him now and on the other at the estimate,
        // so it crosses his x position in between.
        if (!(Vector3::Dot(__meToBallDeltaPosNoY, kRight) * Vector3::Dot(d, kRight) < 0 &&
              angle(f, Vector3::forward) < 20))
            return false;
        // n is horizontal and perpendicular to the ball's path, so together with the ball's
        // position it describes the upright plane the ball moves in. The distance to the returned
        // point must then suit a stretched leg.
        const Vector3 n = Vector3::Cross(flat(q - ballTrans->position()), Vector3::up).normalized();
        const Vector3 c = MatchHelper::getCollidePlanelPoint(me, f, ballTrans->position(), n);
        const float m = flat(c - me).magnitude();
        take = m > 0.83f && m < 1.65f;
    }
    if (!take) return false;
    auto* urgent = player->setAI<UrgentAcceptBallAI>();
    urgent->estPos = q;
    urgent->init();
    return true;
}

// Turns a contact into a decision at most once per state: _hitTrigger is set when one is taken,
// and later enter or stay events return at once. The checks before that leave the flag alone, so a
// contact refused now can still succeed on a later event.
void FriendPlayerAI::onHitBallTrigger(BallTrigger& /*p*/, TouchPoint touchPoint) {
    KickSession* s = fieldai::session();
    if (_hitTrigger || _replaced || !s || !player || !ballTrans || _passedTime < 0.05f || s->willLose())
        return;
    if (freshKick()) return;
    if (s->playShootingAni || s->isDribble || s->isAcceptingBall || s->isWin() || !s->playing() ||
        s->holded || s->willHolded)
        return;
    if (engine::Time::time() - s->shootTime < DifficultyUtil::getEnemeyCanTacleBallReactTime() ||
        (levelData && levelData->useModel))
        return;
    // The out-of-view test runs first because it can settle the kick; the result is read straight
    // afterwards, so a lost ball isn't taken.
    if (KickReferee* referee = KickReferee::instance()) referee->checkIsOutOfCam();
    if (s->isLose()) return;
    const Vector3 me = myTrans->position();
    const Vector3 b = ballTrans->position();
    const Vector3 f = myTrans->forward();
    const float a = angle(f, flat(b - me));
    if (a > 150) return;
    if (touchPoint == TouchPoint::TOP || touchPoint == TouchPoint::HIGH) {
        if (a > 120) return;
        // A high ball almost on top of him that moves the way he faces is let past.
        if (angle(f, flat(ballVel())) < 80 && flat(b - me).magnitude() < 0.32f) return;
    }
    if (b.y >= player->playerTall + 0.05f) return;
    // Between 80% of his height and just above it, 1.44 to 1.85 m for a player of 1.8, the urgent
    // shot is tried first. If it is refused, the contact goes on to the ordinary choices.
    if (b.y >= player->playerTall * 0.8f && checkNeedUrgentShoot()) {
        _hitTrigger = true;
        return;
    }
    const bool near = checkCanDirectNearShoot();
    _hitTrigger = true;
    if (!near) onAccepttedBall();
}

void FriendPlayerAI::onAccepttedBall() {
    KickSession* s = fieldai::session();
    if (!s || !player || _replaced) return;
    // The previous holder must be compared before setHoldingBallTeamMate() replaces him. Receiving
    // one's own ball, or one without a holder, is no pass.
    if (const engine::GameObject* holder = s->HoldingBallTeamMate(); holder && holder != gameObject())
        s->passNum += 1;
    s->setLastBallVel(ball ? ball->ballVel : Vector3::zero);
    s->lastHitBallPlayer = gameObject();
    s->setHoldingBallTeamMate(gameObject());
    const bool can = DribbleUtil::canDribble(*player);
    const bool oneOnOnePass = levelData && levelData->is1v1Pass();
    // The options are tried from the most specific need to the most general, and the first match
    // wins. Fields are set before init() in each branch that has them.
    if (can && DribbleUtil::needForwardDribble(*player)) {
        auto* d = player->setAI<DribbleAI>();
        d->forceDribbleDir = Vector3::forward;
        d->isFromRunToBall = true;
        d->init();
    } else if (can &&
               (DribbleUtil::needDribble(*player) || DribbleUtil::canDribbleWhenDefenderClose(*player))) {
        fieldai::install<DribbleAI>(*player);
    } else if (DribbleUtil::needDribbleKeeper(*player)) {
        // Unlike the other dribbles, going round the keeper doesn't depend on canDribble().
        auto* d = player->setAI<DribbleAI>();
        d->isDribbleKeeper = true;
        d->init();
    } else if (can && !oneOnOnePass && DribbleUtil::needDribbleWhenAcceptBall(*player)) {
        auto* d = player->setAI<DribbleAI>();
        d->isFromRunToBall = true;
        d->init();
    } else if (can && oneOnOnePass && DribbleUtil::needKeepSprintIn1v1Pass(*player)) {
        auto* d = player->setAI<DribbleAI>();
        // More than 13 m from the line he simply keeps sprinting. Closer in, he prepares the shot:
        // he keeps the ball's velocity, slows to 90% and steers halfway between his facing and
        // straight forward.
        if (GameConfig::doorPos.z - myTrans->position().z > 13) {
            d->isFrom1v1Pass = true;
        } else {
            d->ballVelFromRunToBallToShoot = ball ? ball->ballVel : Vector3::zero;
            d->maxSpd = player->maxSpd * 0.9f;
            d->forceDribbleDir = Vector3::Lerp(myTrans->forward(), Vector3::forward, 0.5f);
        }
        d->init();
    } else {
        // When no dribble applies he controls the ball in the ordinary way, so an accepted touch
        // always ends in a new state.
        fieldai::install<AcceptBallAI>(*player);
    }
}
