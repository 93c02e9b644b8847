/*
 * Runs the keeper's decisions once per late step. calFrameData turns the ball's position and
 * velocity into distances and two crossing points; the tests then run in a fixed order, and the
 * first that returns true ends the step, either by holding him still or by handing the body to
 * another state with its target set before init. The tests mostly gather facts and leave the
 * thresholds to KeeperDecision. Ball contacts arrive separately through onHitBallHandler, which
 * repeats its own checks because it can fire at any point between steps.
 */
#include "ai/keeper/KeeperAI.h"
#include "ai/keeper/KeeperAIParts.h"

#include "ai/field/FriendRunForwardAI.h"
#include "ai/keeper/KeeperAIWhenGoal.h"
#include "ai/keeper/KeeperAIWhenLose.h"
#include "ai/keeper/KeeperFlyBackAI.h"
#include "ai/keeper/KeeperFlyHorAI.h"
#include "ai/keeper/KeeperHoldBallAI.h"
#include "ai/keeper/KeeperJumpUpAI.h"
#include "ai/keeper/KeeperSaveCloseAI.h"
#include "ai/keeper/KeeperUrgentSaveAI.h"
#include "ai/shot/DribbleAI.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallTrigger.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/MatchHelper.h"
#include "core/MovePredict.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

using engine::Mathf;
using engine::Vector3;

namespace {

using keeper_parts::flat;
using keeper_parts::kDoor;
using keeper_parts::runs;

}  // namespace

void KeeperAI::init() {
    keeperMoveComp = getComponent<KeeperMove>();
    if (myRig) {
        myRig->setIsKinematic(false);
        myRig->setConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                              engine::RigidbodyConstraints::FreezeRotationZ);
    }
    if (keeper) keeper->useDefaultCollider();
    // Entering and staying contacts share one handler, so a touch refused because he has not
    // reacted yet is tried again while the ball remains in the sensor.
    addHitBallHandler([this](BallTrigger&, TouchPoint p) { onHitBallHandler(p); });
    addHitBallStayHandler([this](BallTrigger&, TouchPoint p) { onHitBallHandler(p); });
    _startTime = engine::Time::time();
    setAniBySpeed(true);
    setMoveType(PlayerActForKeeper::STAND_MOVE);
    if (keeper) {
        _urgentSaveDelay = keeper->urgentSaveDelay;
        reactDelay = keeper->reactDelay;
    }
    // Applied after the keeper's own delay has been read, as it adjusts that value and would
    // otherwise be overwritten.
    if (const KickSession* s = session())
        reactDelay = KeeperDecision::reviveReactDelay(reactDelay, s->reviveTime, KickSession::mode);
}

void KeeperAI::start() {
    BaseKeeperAI::start();
    const bool chased = checkNeedChaseBall();
    if (moveComp && keeper) moveComp->currentSpd = keeper->maxSpd / 2;
    if (chased && playerAct) playerAct->setSpeed(0.5f);
    const KickSession* s = session();
    if (s && s->playerControlTime == 0 && player && player->ani) player->ani->play("IdleForKeeper");
}

void KeeperAI::onReplace() {
    BaseKeeperAI::onReplace();
    if (playerAct) playerAct->setLookAtTarget(nullptr);
}

float KeeperAI::realReactDelay() const {
    return KeeperDecision::realReactDelay(reactDelay, reactScale, _meToBallDisNoY);
}

float KeeperAI::sinceShot() const {
    const KickSession* s = session();
    return engine::Time::time() - (s ? s->shootTime : 0.0f);
}

bool KeeperAI::ballInFront() const {
    // The goal lies toward greater z, so a smaller z is the pitch side: with him at z 49, a ball
    // at 45 is in front and one at 50 has passed him.
    return ballPos().z < myPos().z;
}

void KeeperAI::lateUpdate() {
    // The tests below use the session, the keeper and the ball's body without checking them again,
    // relying on this line.
    if (checkPaused() || !keeper || !ballRig || !session()) return;
    // Cleared each step and set again by checkNeedReact while he waits, so his gaze is released as
    // soon as he may act.
    if (playerAct) playerAct->setLookAtTarget(nullptr);
    if (checkIsEnd()) return;
    // Must precede the tests: even realReactDelay depends on the flat ball distance worked out
    // here.
    calFrameData();
    // The order matters. The urgent save is possible just while the reaction delay runs, and
    // checkNeedReact ends the step for that whole time, so placed after it the save could never
    // happen. The short circuit also keeps later tests from acting once one has handed the body
    // on.
    if (checkWaitFreeKick() || checkNeedUrgentSave() || checkNeedReact() || checkWasDribblePass() ||
        checkNeedFly() || checkNeedJumpUp())
        return;
    dontThroghtDoorNet();
    if (checkNeedMoveToDropPoint() || checkNeedMoveToDribbleBall()) return;
    lookAtBallX();
    if (!checkNeedChaseBall() && !checkNeedMoveToCollidePoint()) checkNeedRunToStandPoint();
}

bool KeeperAI::checkIsEnd() {
    const KickSession* s = session();
    if (s->isLose()) {
        setAI<KeeperAIWhenLose>()->init();
        return true;
    }
    if (s->isWin()) {
        setAI<KeeperAIWhenGoal>()->init();
        return true;
    }
    return false;
}

void KeeperAI::calFrameData() {
    const Vector3 b = ballPos();
    const Vector3 me = myPos();
    const Vector3 v = ballVel();
    _meToBallDeltaPos = b - me;
    _meToBallDeltaPosNoY = flat(_meToBallDeltaPos);
    _meToBallDis = _meToBallDeltaPos.magnitude();
    _meToBallDisNoY = _meToBallDeltaPosNoY.magnitude();
    _ballVelNoY = flat(v);
    _ballVelMag = v.magnitude();
    _ballVelMagNoY = _ballVelNoY.magnitude();

    const KeeperDecision::Flight f{b, v, ball->realGravity(), ball->velDeltaBySpin, ball->ballRadius()};
    // One plane faces straight down the pitch, the other squarely against the ball's flat path;
    // for a shot coming straight at goal the two coincide, and they part as it comes in at an
    // angle.
    KeeperDecision::calBallReachPlanePos(f, me, Vector3::back, _collidePlanePoint);
    KeeperDecision::calBallReachPlanePos(f, me, -_ballVelNoY.normalized(), _collidePlanePointVer);
    _isBallInDangerTrigger = MatchHelper::isBallInDangerTrigger(*ballTrans, *ballRig);
}

const BallDropPoint& KeeperAI::getGoodCollidePoint(bool considerPost) const {
    const int postMask = Layers::maskOf(Layers::POST_TRIGGER);
    auto postRay = [postMask](Vector3 from, Vector3 dir, float length) {
        // Collide makes the ray count trigger colliders as hits.
        return engine::Physics::Raycast(from, dir, length, postMask,
                                        engine::QueryTriggerInteraction::Collide);
    };
    const bool goal = KeeperDecision::useGoalFacing(_ballVelNoY, _collidePlanePoint, _collidePlanePointVer,
                                                    myPos(), kDoor.z, considerPost, postRay);
    // Refers to a field that the next calFrameData works out again, so the result describes the
    // current step and is not for keeping.
    return goal ? _collidePlanePoint : _collidePlanePointVer;
}

bool KeeperAI::checkNeedReact() {
    const KickSession* s = session();
    // Before play starts he holds whatever the clock says.
    if (!s->playing()) return true;
    if (sinceShot() < realReactDelay()) {
        if (playerAct) playerAct->setLookAtTarget(ballTrans.get());
        return true;
    }
    return false;
}

bool KeeperAI::checkWaitFreeKick() {
    const KickSession* s = session();
    if (s->shootedNum == 0 && s->lastAction == ShootType::FREE_KICK) {
        // The speed-control flag doubles as a marker: the idle is started while it is on, and
        // turning it off keeps the animation from restarting every step. The line after this block
        // turns it back on once the wait is over.
        if (playerAct && playerAct->aniControlBySpeed()) {
            setAniBySpeed(false);
            if (player->ani)
                player->ani->play("IdleForKeeper", nullptr, nullptr, engine::Random::Range(0.0f, 1.0f));
        }
        return true;
    }
    if (playerAct && !playerAct->aniControlBySpeed()) setAniBySpeed(true);
    return false;
}

bool KeeperAI::checkNeedUrgentSave() {
    const KickSession* s = session();
    if (!s->isFirstBallReady) return false;
    const BallDropPoint& c = getGoodCollidePoint(false);
    KeeperDecision::UrgentFacts f;
    f.sinceShot = sinceShot();
    f.realReactDelay = realReactDelay();
    // Past the reaction delay the ordinary dive takes over. With a delay of 0.3 s, a ball shot 0.2
    // s ago can still be met by reflex, one shot 0.4 s ago cannot.
    if (f.sinceShot > f.realReactDelay) return false;
    f.urgentSaveDelay = _urgentSaveDelay;
    f.fatal = predict ? MatchHelper::fatalShoot(*ballRig, *predict) : 0.0f;
    f.inDanger = _isBallInDangerTrigger;
    f.reachTime = c.reachTime;
    f.ballInFront = ballInFront();
    // True while he is turned no more than 90 degrees from the pitch.
    f.facesPitch = Vector3::Angle(myTrans->forward(), Vector3::back) <= 90;
    f.ballSpeed = _ballVelMag;
    f.ballDisNoY = _meToBallDisNoY;
    f.crossY = c.pos.y;
    f.keeperTall = keeper->keeperTall;
    if (!KeeperDecision::needUrgentSave(f)) return false;
    auto* next = setAI<KeeperUrgentSaveAI>();
    next->targetPoint = c;
    next->init();
    return true;
}

bool KeeperAI::checkWasDribblePass() {
    const KickSession* s = session();
    if (!s->isDribble) return false;
    const DribbleAI* dribble = runs<DribbleAI>(s->HoldingBallTeamMate());
    if (!dribble) return false;
    const Vector3 holder = s->HoldingBallTeamMate()->transform()->position();
    // He closes down a dribbler who is heading his way, is in the first 0.3 of the dribble's
    // progress and has the ball within 1.5 m of him.
    if (Vector3::Angle(myPos() - holder, dribble->dribbleDir) > 90 || dribble->dribbleProgress > 0.3f ||
        _meToBallDisNoY > 1.5f)
        return false;
    BallDropPoint p;
    // No crossing is used here: the target is 2 m ahead of the ball along the dribble, and a reach
    // time of 0 makes it due at once.
    p.pos = ballPos() + dribble->dribbleDir.normalized() * 2;
    p.reachTime = 0;
    auto* next = setAI<KeeperUrgentSaveAI>();
    next->targetPoint = p;
    next->init();
    return true;
}

KeeperDecision::Block KeeperAI::diveBlock() const {
    using B = KeeperDecision::Block;
    const KickSession* s = session();
    const Vector3 b = ballPos();
    // A ball at his height or above passes over the team-mates, so none is looked for.
    if (b.y >= player->playerTall) return B::CLEAR;
    const int friends = Layers::maskOf(Layers::FRIEND);
    const Vector3 dir = _ballVelNoY.normalized();
    engine::RaycastHit hit;
    bool sphere = false;
    if (_ballVelMagNoY > 0) sphere = engine::Physics::SphereCast(b, 0.3f, dir, hit, 7, friends);
    // A thin ray that finds a team-mate where the sphere sweep found none gives ABORT. Without
    // flat speed there is no direction to cast in, and nearness to the ball decides alone.
    if (!sphere && _ballVelMagNoY > 0 && engine::Physics::Raycast(b, dir, 7, friends)) return B::ABORT;
    if (sphere && hit.collider) {
        const engine::Rigidbody* body = hit.collider->attachedRigidbody();
        const Vector3 mate = body ? body->transform()->position() : hit.collider->transform()->position();
        // The angle at the team-mate between ball and keeper is near 180 when he stands between
        // them. With the ball at z 0, the keeper at 10 and a mate at 4, it is 180 and he blocks; a
        // mate at 12, behind the keeper, gives 0.
        if (Vector3::Angle(flat(mate - b), flat(mate - myPos())) > 125) return B::BLOCKED;
    }
    return MatchHelper::isPlayerNear(*ballTrans, s->teamMates, 1) ? B::BLOCKED : B::CLEAR;
}

bool KeeperAI::teamMateFirst() const {
    const KickSession* s = session();
    const Vector3 b = ballPos();
    for (const auto& mate : s->teamMates) {
        if (!mate || !runs<FriendRunForwardAI>(mate.get())) continue;
        const auto* body = mate->getComponent<engine::Rigidbody>();
        if (!body || body->velocity().magnitude() < 2) continue;
        const float dz = Mathf::Abs(mate->transform()->position().z - b.z);
        // The first team-mate running forward at 2 m/s or more settles the answer. Depth along z
        // is what counts: 1 m from the ball beats a keeper 3 m away, but not one 0.8 m away.
        return dz < 1.5f && dz < Mathf::Abs(myPos().z - b.z);
    }
    return false;
}

bool KeeperAI::checkNeedFly() {
    const KickSession* s = session();
    KeeperDecision::DiveFacts f;
    f.acceptingBall = s->isAcceptingBall;
    f.firstBallReady = s->isFirstBallReady;
    if (f.acceptingBall || !f.firstBallReady) return false;
    const BallDropPoint& c = getGoodCollidePoint(true);
    f.ballSpeed = _ballVelMag;
    f.ballGrounded = ball->grounded;
    f.ballVel = ballVel();
    f.ballPos = ballPos();
    f.crossPos = c.pos;
    f.reachTime = c.reachTime;
    f.dis = flat(c.pos - myPos()).magnitude();
    f.ballDisNoY = _meToBallDisNoY;
    f.inDanger = _isBallInDangerTrigger;
    f.ballInFront = ballInFront();
    f.doorZ = kDoor.z;
    f.maxSpd = keeper->maxSpd;
    f.maxJumpSpd = keeper->maxJumpSpd;
    f.keeperTall = keeper->keeperTall;
    f.keeperRadius = keeper->keeperRadius;
    f.ballRadius = ball->ballRadius();
    f.jumpUpReach = keeper->jumpUpDetal.magnitude();
    f.keeperSpeed = myRig->velocity().magnitude();
    f.horMove = playerActForKeeper && playerActForKeeper->isHorMove();
    // Reach is tested before diveBlock and teamMateFirst, so their physics casts and the walk over
    // the team-mates are spent on balls he could get to.
    if (!KeeperDecision::diveInReach(f)) return false;
    f.block = diveBlock();
    // With 0.3 s or less to the crossing, a team-mate's run is no longer considered.
    if (f.block != KeeperDecision::Block::ABORT && c.reachTime > 0.3f) f.teamMateFirst = teamMateFirst();
    switch (KeeperDecision::decideDive(f)) {
        case KeeperDecision::Dive::NONE:
            return false;
        case KeeperDecision::Dive::CLOSE: {
            auto* next = setAI<KeeperSaveCloseAI>();
            next->targetPoint = c;
            next->init();
            return true;
        }
        case KeeperDecision::Dive::BACK: {
            auto* next = setAI<KeeperFlyBackAI>();
            next->targetPoint = c;
            next->init();
            return true;
        }
        case KeeperDecision::Dive::HOR: {
            auto* next = setAI<KeeperFlyHorAI>();
            next->targetPoint = c;
            next->init();
            return true;
        }
    }
    return false;
}

bool KeeperAI::checkNeedJumpUp() {
    const KickSession* s = session();
    if (!s->isFirstBallReady || !predict) return false;
    const float tall = keeper->keeperTall;
    const Vector3 me = myPos();
    const Vector3 p = predict->getEstBallPos(*ballRig, 0.3f, true);
    // The ball expected in 0.3 s must be within about 0.95 m of him on the flat and 0.2 to 0.8 m
    // above his height: between 2.1 and 2.7 m for a keeper of 1.9.
    if (flat(p - me).sqrMagnitude() < 0.9f && p.y > tall + 0.2f && p.y < tall + 0.8f) {
        auto* next = setAI<KeeperJumpUpAI>();
        next->time = 0.3f;
        next->init();
        return true;
    }
    const Vector3 v = ballVel();
    // The second case is for a ball dropping almost straight onto him, so a rising ball or one
    // over 1.25 m away is out.
    if (v.y > 0 || _meToBallDisNoY > 1.25f) return false;
    const Vector3 b = ballPos();
    // Height after 0.35 s of fall. From 3.5 m, at -2 m/s and with gravity of -9.8, it is 3.5 - 0.7
    // - 0.6 = 2.2 m, below the limit of 3.42 m for a keeper of 1.9.
    const float ahead = b.y + v.y * 0.35f + 0.5f * ball->realGravity() * 0.35f * 0.35f;
    if (Vector3::Angle(v, Vector3::down) <= 30 && Vector3::Angle(b - me, Vector3::up) <= 20 &&
        b.y - me.y > tall + keeper->jumpUpDetal.y && ahead <= 1.8f * tall) {
        auto* next = setAI<KeeperJumpUpAI>();
        next->time = 0.35f;
        next->init();
        return true;
    }
    return false;
}

void KeeperAI::onHitBallHandler(TouchPoint touchPoint) {
    const KickSession* s = session();
    if (_hitBall || _replaced || !s || !ball || !keeper || ball->movedDis() < 1) return;
    const float now = engine::Time::time();
    // Two clocks must have run: this state's own age, so a fresh state still has to react, and
    // 0.15 s since the shot.
    if (now - _startTime < realReactDelay() || now - s->shootTime < 0.15f) return;
    if (s->playShootingAni || s->isEnemeyDribble || s->isKickBallOut) return;
    if (!s->playing() || !s->isFirstBallReady || s->isDribble || s->isAcceptingBall || s->isLose() ||
        s->isWin())
        return;
    const Vector3 b = ballPos();
    const Vector3 me = myPos();
    const Vector3 v = ballVel();
    const float d = flat(b - me).magnitude();
    if (d > 0.8f && Mathf::Abs(Vector3::Angle(b - me, -flat(v)) - 90) <= 45) return;  // passing sideways
    // Within 0.35 m a ball counts even behind his back; farther off it must be on the side he
    // faces.
    if (d > 0.35f && Vector3::Dot(myTrans->forward(), b - me) < 0) return;
    // Set before the handover, since the stay handler may report the same contact again and would
    // start a second save.
    _hitBall = true;
    const float angle = Vector3::Angle(flat(v), flat(me - b));
    // A low, fast ball crossing him nearly at right angles is blocked with a close save; other
    // touches go on to the catch.
    if (touchPoint == TouchPoint::LOW && angle > 70 && angle < 100 && v.magnitude() > 10) {
        auto* next = setAI<KeeperSaveCloseAI>();
        next->targetPoint = getGoodCollidePoint(false);
        next->init();
        return;
    }
    // The catch grades the touch afresh, where the ball is a twelfth of a second later.
    const Vector3 lowered = b + Vector3{0, 0.5f * ball->realGravity() / 144, 0};
    auto* next = setAI<KeeperHoldBallAI>();
    // With gravity of -9.8 the lowering is about 3.4 cm, enough to change the grade of a ball near
    // the edge of a zone. Without a trigger the catch is made at MIDDLE.
    next->holdPoint = player->trigger ? player->trigger->getTouchPoint(lowered) : TouchPoint::MIDDLE;
    next->init();
}

engine::Vector3 KeeperAI::getStandPoint(float ratio) {
    const Vector3 goal = flat(kDoor);
    // Zero means not yet measured. Once set, the distance stays the same however far he later
    // strays from goal, so the stand point does not drift with him.
    if (_standPointToDoorDis == 0) _standPointToDoorDis = (myPos() - goal).magnitude();
    return KeeperDecision::standPoint(goal, ballPos(), _standPointToDoorDis, ratio);
}
