/*
 * Drives a runner from a run-up behind his mark, through a straight sprint, to a meeting with the
 * passed ball. Each update tries a first-time low shot, then checks the stopping line, then either
 * sprints or, from PASS_IGNORED after the pass, re-plans the meeting point. Many decisions end by
 * installing another AI on the player, so a check that returns true means this state has been
 * replaced and its caller must return at once. Contact with the ball arrives separately through
 * the trigger handler, which latches _hitTrigger to stop the steering.
 */
#include "ai/field/FriendRunForwardAI.h"

#include <algorithm>
#include <cmath>

#include "ai/KickCommands.h"
#include "ai/field/AcceptBallAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/FriendPlayerAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/field/UrgentAcceptBallAI.h"
#include "ai/keeper/KeeperAI.h"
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
#include "core/MovePredict.h"
#include "core/ObjectsInScene.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

namespace {

const Vector3 kRight{1, 0, 0};

// Picks the post on the player's side of the goal's centre; a player exactly on the centre line
// gets the one at greater x.
Vector3 nearPostOf(Vector3 me) {
    const float half = GameConfig::doorWidth / 2;
    return me.x < GameConfig::doorPos.x ? GameConfig::doorPos - kRight * half
                                        : GameConfig::doorPos + kRight * half;
}

}  // namespace

float FriendRunForwardAI::topSpd() const {
    return player ? player->maxSpd : 0.0f;
}
// Falls back to the zero vector when there is no prediction; callers compare the result as a world
// position.
Vector3 FriendRunForwardAI::p1() const {
    return predict ? predict->estPosOfdot1 : Vector3::zero;
}
Vector3 FriendRunForwardAI::p3() const {
    return predict ? predict->estPosOfdot3 : Vector3::zero;
}
Vector3 FriendRunForwardAI::ballVel() const {
    return ballRig ? ballRig->velocity() : Vector3::zero;
}

// Turns him first, because the run-up is measured back along his new forward. With t = 1 and a top
// speed of 8 m/s he starts 8 m behind his mark.
void FriendRunForwardAI::start() {
    BaseAI::start();
    myTrans->setForward(fieldai::turned(Vector3::forward, -1));
    totalDis = t * topSpd();
    myTrans->setPosition(myTrans->position() - myTrans->forward() * totalDis);
    if (playerAct) playerAct->setAniControlBySpeed(true);
    addHitBallHandler([this](BallTrigger& p, TouchPoint tp) { onHitBallTrigger(p, tp); });
}

void FriendRunForwardAI::update() {
    // After a touch or a replacement another state owns the body, so steering on from here would
    // fight it.
    if (checkPaused() || _replaced || _hitTrigger || !player || !ballTrans) return;
    // A true result has already handed the player to the shot, so the run must not set his
    // velocity this frame.
    if (checkCanDirectLowShoot()) return;
    runFoward();
}

void FriendRunForwardAI::runFoward() {
    if (checkNeedStopRunForward()) {
        stopAndRestore(0);
        return;
    }
    const KickSession* s = fieldai::session();
    // For the first 0.3 s after the pass he holds his straight sprint instead of reacting to the
    // ball.
    if (s && s->shootedNum != 0 && engine::Time::time() - s->shootTime >= PASS_IGNORED) {
        runToBall();
        return;
    }
    if (myRig) myRig->setVelocity(myTrans->forward() * (topSpd() * SPRINT));
}

// The search starts from 0, so with no opponents, or with all of them at negative z, the line is z
// = 0.
float FriendRunForwardAI::getMaxEnemeyZ() const {
    float most = 0;
    if (const KickSession* s = fieldai::session()) {
        for (const auto& e : s->enemeys)
            if (e) most = std::max(most, e->transform()->position().z);
    }
    return most;
}

// The limit 3 m short of the goal's z holds throughout. The line past the last opponent counts
// just before the pass: with the deepest man at z = 20 he stops beyond 23, unless the shooting
// animation is already playing, which lets him run on.
bool FriendRunForwardAI::checkNeedStopRunForward() const {
    const Vector3 me = myTrans->position();
    if (me.z >= GameConfig::doorPos.z - 3) return true;
    const KickSession* s = fieldai::session();
    if (!s || s->shootedNum != 0) return false;
    return me.z > getMaxEnemeyZ() + PAST_LAST_MAN && !s->playShootingAni;
}

void FriendRunForwardAI::stopAndRestore(float spd) {
    if (moveComp) moveComp->currentSpd = spd;
    fieldai::install<PlayerRestoreAI>(*player);
}

void FriendRunForwardAI::setAIBack() {
    if (moveComp) moveComp->currentRotSpdScale = 0;
    auto* next = player->setAI<FriendPlayerAI>();
    // These values go in between setAI and init so that they are in place when init runs.
    next->reactTimeMultiper = 0;
    next->beginChaseBallTime = 0;
    next->init();
}

Vector3 FriendRunForwardAI::crossingPoint() const {
    const Vector3 me = myTrans->position();
    const Vector3 b = ballTrans->position();
    // The plane through the player has its normal along x, pointing to the ball's side, so it
    // holds every point that shares his x.
    const Vector3 side = me.x < b.x ? Vector3::right : Vector3::left;
    return MatchHelper::getCollidePlanelPoint(b, flat(ballVel()), me, side);
}

// Works out the pace needed to arrive with the ball, then goes through the reasons to abandon the
// run in order of priority. What is left at the end is one step of movement towards the crossing,
// repeated with fresh values on the next update.
void FriendRunForwardAI::runToBall() {
    const Vector3 me = myTrans->position();
    const Vector3 b = ballTrans->position();
    const Vector3 bv = ballVel();
    const float M = topSpd();
    const Vector3 P = crossingPoint();
    const Vector3 u = flat(P - b);
    // The ball's speed towards the crossing: a path that never gets there takes for ever.
    const float towards = Vector3::Dot(bv, u.normalized());
    // With the crossing 12 m from the ball and 8 m/s towards it, tb is 1.5 s; a player 9 m from
    // the crossing then needs 6 m/s. An infinite tb gives a need of 0 and is sorted out by the tb
    // test below.
    const float tb = towards > 0 ? u.magnitude() / towards : INFINITY;
    const float need = std::isfinite(tb) && tb > 0 ? flat(me - P).magnitude() / tb : 0.0f;
    // Urgent touches are tried when he would need over 70% of his top speed, 5.6 of 8 m/s for
    // example. The shot comes first, so it wins when both would fit.
    if (need > M * 0.7f && (checkNeedUrgentShoot() || needUrgentAcceptBall())) return;
    const float f = std::min(need, M);
    // He does not run back for a ball crossing behind him. The zero vector for a missing crossing
    // also ends here when his z is positive.
    if (P.z < me.z) {
        stopAndRestore(0);
        return;
    }
    const Vector3 bvFlat = flat(bv);
    if (bvFlat.magnitude() < 4) {
        // A ball slower than 4 m/s is not worth meeting on its path: he chases it if it lies
        // within 80 degrees of his facing, and otherwise eases off at half speed.
        if (angle(myTrans->forward(), flat(b - me)) <= 80)
            setAIBack();
        else
            stopAndRestore(M * 0.5f);
        return;
    }
    if (const ObjectsInScene* objects = ObjectsInScene::instance(); objects && objects->keeper) {
        const engine::GameObject& keeper = *objects->keeper;
        const float k = flat(keeper.transform()->position() - b).magnitude();
        const float mb = flat(me - b).magnitude();
        const APlayer* body = keeper.getComponent<APlayer>();
        const engine::Rigidbody* keeperRig = keeper.getComponent<engine::Rigidbody>();
        const bool rushing = body && body->currentAIAs<KeeperAI>() && keeperRig &&
                             keeperRig->velocity().magnitude() >= 2 &&
                             angle(keeperRig->velocity(), flat(b - keeper.transform()->position())) < 30;
        // The planned meeting is dropped when the keeper is within 1.5 m of the ball, at least as
        // near to it as the runner, or charging at it; the general team-mate behaviour takes over.
        if (k < 1.5f || k <= mb || rushing) {
            if (moveComp) moveComp->currentSpd = 0;
            setAIBack();
            return;
        }
    }
    // A positive product means the ball is moving away from him, so waiting at the crossing is no
    // use: he takes an urgent touch if he can and otherwise chases.
    if (Vector3::Dot(flat(b - me), bvFlat) > 0) {
        if (needUrgentAcceptBall2()) return;
        if (moveComp) moveComp->currentSpd = 0;
        setAIBack();
        return;
    }
    const KickSession* s = fieldai::session();
    const bool stalled =
        s && engine::Time::time() - s->shootTime > 0.5f && bvFlat.magnitude() <= 0.5f && me.z > b.z;
    // A crossing 3 s or more away, infinity included, ends the run. So does an easy pace: 3 m to
    // cover in 1.5 s is 2 m/s, under the 2.25 limit.
    if (stalled || !(tb < 3) || f <= 2.25f) {
        stopAndRestore(0);
        return;
    }
    // When the FIRST_HEAD point lies further along the ball's travel than he does, he leaves the
    // ground crossing and lets FriendPlayerAI decide.
    if (const BallDropPoint* head = predict ? predict->getDropPoint(BallDropPointType::FIRST_HEAD) : nullptr;
        head && head->reachTime > 0 && Vector3::Dot(flat(head->pos - me), bvFlat) > 0) {
        setAIBack();
        return;
    }
    // The floor keeps him running: with a top speed of 8 m/s a need of 3 is raised to 5.2, so he
    // may arrive before the ball.
    const float spd = std::max(f, M * 0.65f);
    if (moveComp) {
        moveComp->currentSpd = spd;
        moveComp->moveUpdate(P, spd, 0.1f, ArriveMoveEnum::PRE_DECELERATE, false);
    }
}

bool FriendRunForwardAI::friendInBallPath() const {
    const Vector3 dir = flat(ballVel()).normalized();
    // A ball without ground speed has no path to block, and the ray would have no direction.
    if (dir == Vector3::zero) return false;
    return engine::Physics::Raycast(ballTrans->position(), dir, 1.5f, Layers::maskOf(Layers::FRIEND));
}

// Tests for a touch about to happen, with a ball level or ahead, faster than 6 m/s and predicted
// low. On success the player already has the new AI.
bool FriendRunForwardAI::needUrgentAcceptBall() {
    const KickSession* s = fieldai::session();
    const Vector3 b = ballTrans->position();
    const Vector3 me = myTrans->position();
    if (!s || s->willLose() || b.z < me.z) return false;
    const Vector3 q = p1();
    if (q.y > 1.1f || q.z <= b.z + 0.5f || flat(ballVel()).sqrMagnitude() <= 36) return false;
    if (friendInBallPath()) return false;
    // Distances are taken from where he will be in 0.1 s: running at 7 m/s from z = 10 he is
    // judged at 10.7, so the predicted point must lie beyond 11.3.
    const Vector3 Q = me + (myRig ? myRig->velocity() : Vector3::zero) * 0.1f;
    const float m = flat(b - Q).magnitude();
    if (!(q.z - Q.z > 0.6f && m >= 0.75f && m < 1.4f && angle(flat(q - Q), myTrans->forward()) <= 30))
        return false;
    auto* urgent = player->setAI<UrgentAcceptBallAI>();
    urgent->estPos = q;
    urgent->init();
    return true;
}

// The looser form for a ball already moving away: it measures from his present position, accepts 5
// m/s and up to 1.65 m, and does not look for a team-mate in the path.
bool FriendRunForwardAI::needUrgentAcceptBall2() {
    const KickSession* s = fieldai::session();
    const Vector3 b = ballTrans->position();
    const Vector3 me = myTrans->position();
    if (!s || s->willLose() || b.z < me.z) return false;
    if (p1().y > 1.1f || flat(ballVel()).sqrMagnitude() <= 25 || flat(b - me).magnitude() > 1.65f ||
        angle(flat(b - me), myTrans->forward()) > 30)
        return false;
    auto* urgent = player->setAI<UrgentAcceptBallAI>();
    urgent->estPos = p1();
    urgent->init();
    return true;
}

bool FriendRunForwardAI::checkNeedUrgentShoot() {
    const KickSession* s = fieldai::session();
    const Vector3 q = p1();
    // The squares stand for 9 m from the goal and 7 m/s.
    if (!s || s->willLose() || q.y > player->playerTall + 0.1f ||
        flat(q - GameConfig::doorPos).sqrMagnitude() >= 81 || flat(ballVel()).sqrMagnitude() <= 49)
        return false;
    if (friendInBallPath()) return false;
    const Vector3 me = myTrans->position();
    const Vector3 f = myTrans->forward();
    const Vector3 d = flat(q - me);
    // This look-ahead equals the 0.1 s given to the shot below, so the reach is judged for the
    // moment of the strike.
    const Vector3 Q = me + (myRig ? myRig->velocity() : Vector3::zero) * 0.1f;
    const float m = flat(ballTrans->position() - Q).magnitude();
    if (!(q.z - Q.z >= 0.75f && m >= 0.75f && m <= 1.3f)) return false;
    if (angle(f, Vector3::forward) > 50 || angle(GameConfig::doorPos - me, f) > 60 || angle(d, f) > 20)
        return false;
    // He must also face the near post within 20 degrees, on top of the wider limits on the goal
    // and on straight ahead.
    if (angle(flat(nearPostOf(me) - me), f) > 20) return false;
    auto* shot = player->setAI<UrgentShootAI>();
    shot->targetPos = q;
    shot->time = 0.1f;
    shot->init();
    return true;
}

// Runs on each unpaused update, even before the pass; the 3 m/s minimum keeps it off while the
// ball lies still. A ball rolling within 20 degrees of straight ahead is left alone.
bool FriendRunForwardAI::checkCanDirectLowShoot() {
    const Vector3 me = myTrans->position();
    const Vector3 q = p3();
    const Vector3 bv = flat(ballVel());
    if (GameConfig::doorPos.z - me.z > 14 || q.y > 0.7f || bv.sqrMagnitude() <= 9 ||
        angle(bv, Vector3::forward) < 20)
        return false;
    // The window leans forward: for a player at z = 30 the predicted point must lie from 29.85 up
    // to 30.8, and within 0.45 m to either side.
    if (!(std::abs(q.x - me.x) < 0.45f && me.z - 0.15f <= q.z && q.z < me.z + 0.8f)) return false;
    KickCommands::setAutoShoot(*player, q, 0.3f, nullptr);
    return true;
}

// Between the posts he counts as facing the goal whatever his distance. Outside, a near post 1 m
// across and 6 m ahead passes at 9.5 degrees, while 5 m ahead fails at 11.3.
bool FriendRunForwardAI::isFaceDoor() const {
    const Vector3 me = myTrans->position();
    if (std::abs(GameConfig::doorPos.x - me.x) <= GameConfig::doorWidth * 0.5f) return true;
    return angle(flat(nearPostOf(me) - me), Vector3::forward) <= 10;
}

bool FriendRunForwardAI::checkCanDirectNearShoot() {
    const KickSession* s = fieldai::session();
    const Vector3 me = myTrans->position();
    const Vector3 f = myTrans->forward();
    if (!s || s->shootedNum == 0 || GameConfig::doorPos.z - me.z > 6 || !isFaceDoor() ||
        ballTrans->position().y > 0.5f || angle(f, Vector3::forward) >= 30)
        return false;
    for (const auto& e : s->enemeysAndKeeper) {
        // One body within 25 degrees of straight ahead blocks the shot, however far off it stands.
        if (e && angle(e->transform()->position() - me, Vector3::forward) < 25) return false;
    }
    fieldai::install<DirectShootNearAI>(*player);
    return true;
}

void FriendRunForwardAI::onHitBallTrigger(BallTrigger& /*p*/, TouchPoint /*touchPoint*/) {
    KickSession* s = fieldai::session();
    if (_hitTrigger || _replaced || !s || !player || !ballTrans || s->willLose()) return;
    if (s->playShootingAni || s->isDribble || s->isAcceptingBall || s->isWin() || !s->playing() ||
        s->holded || s->willHolded)
        return;
    // Contacts in the first 0.1 s after the shot are ignored.
    if (engine::Time::time() - s->shootTime < 0.1f) return;
    if (KickReferee* referee = KickReferee::instance()) referee->checkIsOutOfCam();
    // Read after the referee's check, so that a loss declared there stops the touch.
    if (s->isLose()) return;
    if (ballTrans->position().y < player->playerTall) {
        // Latched before the hand-over so that a further contact cannot count the same reception
        // twice.
        _hitTrigger = true;
        onAccepttedBall();
    }
}

// Records the reception in the session, then picks the follow-up: a near shot, a dribble, or plain
// control of the ball.
void FriendRunForwardAI::onAccepttedBall() {
    KickSession* s = fieldai::session();
    if (!s) return;
    // Must run before the holder is overwritten below, or the previous holder would be lost and no
    // pass counted.
    if (const engine::GameObject* holder = s->HoldingBallTeamMate(); holder && holder != gameObject())
        s->passNum += 1;
    s->setLastBallVel(ball ? ball->ballVel : Vector3::zero);
    s->lastHitBallPlayer = gameObject();
    s->setHoldingBallTeamMate(gameObject());
    if (checkCanDirectNearShoot()) return;
    const Vector3 f = myTrans->forward();
    if (DribbleUtil::canDribbleIn1v1Pass(*player) && angle(f, Vector3::forward) < 30) {
        auto* d = player->setAI<DribbleAI>();
        // Further than 13 m out the dribble is just marked as coming from the pass. Nearer, it is
        // a burst of 0.65 s at 90% of top speed, turned halfway from his facing to straight ahead.
        if (GameConfig::doorPos.z - myTrans->position().z > 13) {
            d->isFrom1v1Pass = true;
        } else {
            d->ballVelFromRunToBallToShoot = ball ? ball->ballVel : Vector3::zero;
            d->duration = 0.65f;
            d->maxSpd = topSpd() * 0.9f;
            d->forceDribbleDir = Vector3::Lerp(f, Vector3::forward, 0.5f);
        }
        d->init();
        return;
    }
    fieldai::install<AcceptBallAI>(*player);
}

void FriendRunForwardAI::lateUpdate() {
    const KickSession* s = fieldai::session();
    if (_replaced || _hitTrigger || !s || s->shootedNum == 0 || !ballTrans || !playerAct) return;
    const Vector3 b = ballTrans->position();
    const Vector3 me = myTrans->position();
    // He glances at a ball within 5 m that is level with him or behind.
    if ((b - me).magnitude() > 5 || b.z > me.z) return;
    const float now = engine::Time::time();
    // Zero means not yet started. The time is not reset afterwards, so he gets one 0.7 s window
    // per run.
    if (watchBallTime == 0) watchBallTime = now;
    if (now - watchBallTime <= 0.7f)
        playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), b, 5, false);
}
