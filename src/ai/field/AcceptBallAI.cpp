/*
 * Turns one contact between player and ball into a controlled ball and a next action. init()
 * settles where the ball should rest (_targetDir), whether it went over him (_isBallOver) and
 * whether he can hold it (_canHoldBall). stopBall() then alters the ball and starts the one
 * routine those flags select, and playAcceptAni() starts the clip. The clip's end sets _aniDone
 * and, a frame later, _playerReady, which the routines poll. They finish through
 * onAcceptBallComplete() or restore(), which pass the player on, so code resuming from a wait has
 * to allow for _replaced.
 */
#include "ai/field/AcceptBallAI.h"

#include <algorithm>
#include <cmath>

#include "ai/KickCommands.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/DribbleAI.h"
#include "ai/shot/TurnFowardAI.h"
#include "controls/AutoSetUrgentShootDataCommand.h"
#include "controls/BallKeepMovingAfterDribble.h"
#include "controls/DribbleUtil.h"
#include "controls/Shoot.h"
#include "core/ACam.h"
#include "core/AniControler.h"
#include "core/ApplyPosByAni.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallTrigger.h"
#include "core/GameConfig.h"
#include "core/KickReferee.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/KickSound.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"
#include "services/SoundManager.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

namespace {

constexpr float kSlowBall = 2;           // m/s: stopped whatever its way
constexpr float kSlowBallInLine = 3;     // m/s: stopped when it comes along the line to him
constexpr float kInLine = 30;            // degrees
constexpr float kLowBall = 1;            // m
constexpr float kOverAhead = 45;         // degrees off his facing for a ball gone over him
constexpr float kOverAheadCheck = 1.5f;  // m beyond the ball that must stay in view
constexpr float kKeepForward = 20;       // degrees: within this he keeps his facing
constexpr float kTurnSpd = 150;          // degrees per second
constexpr float kFromFront = 55;         // degrees
constexpr float kLightSpd = 6;           // m/s
constexpr float kHeadRange = 8;          // m to the goal line
constexpr float kHeadAngle = 45;         // degrees
constexpr float kHeadBelow = 1.4f;       // m
constexpr float kFootUpVel = 1.8f;       // m/s up
constexpr float kFootUpHeight = 1.35f;   // m
constexpr float kFootUpAhead = 0.65f;    // m before the armature
constexpr float kPressure = 1.35f;       // m
constexpr float kRootOffAni = 0.1f;      // m

// v turned a quarter about the vertical, the axis a ball rolling along v spins about.
Vector3 rollAxis(Vector3 v) {
    return fieldai::turned(v, 90);
}

}  // namespace

Vector3 AcceptBallAI::ballVelocity() const {
    return ballRig ? ballRig->velocity() : Vector3::zero;
}

Vector3 AcceptBallAI::ballPos() const {
    // Without a ball transform the ball reads as lying at the world origin. Reads go through the
    // transform while setBallPos() writes through the body.
    return ballTrans ? ballTrans->position() : Vector3::zero;
}

void AcceptBallAI::setBallPos(Vector3 p) {
    if (ballRig) ballRig->setPosition(p);
}

void AcceptBallAI::setBallVelocity(Vector3 v) {
    if (ballRig) ballRig->setVelocity(v);
}

float AcceptBallAI::ballDisNoY() const {
    return flat(ballPos() - myTrans->position()).magnitude();
}

TouchPoint AcceptBallAI::touchPoint() const {
    // LOW is the fallback without a player or trigger, so playAcceptAni() then picks among the low
    // clips.
    return player && player->trigger ? player->trigger->getTouchPoint(ballPos()) : TouchPoint::LOW;
}

// The two sides use different tests. A friend looks for opponents in the half-plane before him
// within about 1.41 m (squared distance under 2); an opponent looks for team-mates in any
// direction within 3.5 m (12.25 squared). Null entries are skipped, and no session counts as
// nobody near.
bool AcceptBallAI::isEnemeyNear() const {
    const KickSession* s = fieldai::session();
    if (!s || !player) return false;
    const Vector3 me = myTrans->position();
    if (player->isFriend()) {
        for (const auto& e : s->enemeys) {
            if (!e) continue;
            const Vector3 d = e->transform()->position() - me;
            if (Vector3::Dot(d, myTrans->forward()) >= 0 && d.sqrMagnitude() < 2) return true;
        }
        return false;
    }
    for (const auto& m : s->teamMates) {
        if (m && (m->transform()->position() - me).sqrMagnitude() < 12.25f) return true;
    }
    return false;
}

void AcceptBallAI::init() {
    KickSession* s = fieldai::session();
    // His right and velocity are saved before stopBall() starts turning him and zeroes his body.
    // playAcceptAni() needs the values from the moment of contact to choose a side and to tell
    // whether he was running.
    _orgMyRight = myTrans->right();
    _orgMyVel = myRig ? myRig->velocity() : Vector3::zero;
    initBallVel = ball ? ball->ballVel : Vector3::zero;
    if (s) {
        s->setLastBallVel(initBallVel);
        if (player && player->isFriend()) s->isAcceptingBall = true;
    }
    // The order matters: stopBall() branches on the flags set by the two calls before it, and
    // playAcceptAni() reads _targetDir and _isBallOver. An overriding checkCanHoldBall() may also
    // change the ball's velocity, which stopBall() then takes as its input.
    setTargetDir();
    checkCanHoldBall();
    stopBall();
    playAcceptAni();
}

void AcceptBallAI::onReplace() {
    // Gives the ball its normal collisions back however the state ends, since playAcceptAni() may
    // have limited them to the ground.
    if (ball) ball->setOnlyCollideGround(false);
    BaseAI::onReplace();
}

void AcceptBallAI::setTargetDir() {
    const Vector3 f = myTrans->forward();
    const Vector3 toBall = flat(ballPos() - myTrans->position());
    // Halfway between his unit facing and the flat offset to the ball, so the result is not a unit
    // vector. Facing (0,0,1) with the ball at (0.4,0,0.6) gives (0.2,0,0.8).
    _targetDir = Vector3::Lerp(f, toBall, 0.5f);
    const Vector3 v = flat(ballVelocity());
    const float a = angle(toBall, v);
    const float spd = v.magnitude();
    // Zero means no turn and no clip, just a stop. A low ball at 1.5 m/s qualifies whatever its
    // direction; one at 2.5 m/s needs its velocity within 30 degrees of the line from him to the
    // ball.
    if (ballPos().y < kLowBall && ((a < kInLine && spd < kSlowBallInLine) || spd < kSlowBall))
        _targetDir = Vector3::zero;
    const TouchPoint tp = touchPoint();
    if (canGetOverBall() && (tp == TouchPoint::TOP || tp == TouchPoint::HIGH)) {
        const float b = angle(toBall, f);
        // A small angle a means the ball is travelling away from him, and a small b that it is in
        // front, so together they describe a ball that has already passed over. This test comes
        // last and replaces a zero target. The spot 1.5 m further on must be in view, or the
        // ordinary handling stays.
        if (a <= kInLine && b < kOverAhead &&
            !KickReferee::isBallOutOfCamera(ballPos() + f * kOverAheadCheck, 0)) {
            _targetDir = toBall;
            _isBallOver = true;
        }
    }
}

void AcceptBallAI::stopBall() {
    KickSound::playSound(SoundManager::bodyHitBallSound, 0.15f);
    const Vector3 f = myTrans->forward();
    if (_targetDir != Vector3::zero) {
        const Vector3 turnDir = angle(f, _targetDir) < kKeepForward ? f : _targetDir;
        const float a = angle(f, turnDir);
        // The turn lasts as long as its angle needs at 150 degrees per second: 60 degrees takes
        // 0.4 s. Targets within 20 degrees leave him as he faces, so no tween starts.
        if (a > 0)
            engine::Tween::rotate(myTrans.get(), engine::Quaternion::LookRotation(flat(turnDir)),
                                  a / kTurnSpd);
    }
    // A ball nearer than 0.3 m on the ground plane is moved out before him, keeping its height, so
    // that it does not sit inside his body.
    if (ballDisNoY() < stopBallDis * 0.5f) {
        const Vector3 along = _targetDir != Vector3::zero ? _targetDir : f;
        const Vector3 p = myTrans->position() + along * (stopBallDis / 2);
        setBallPos({p.x, ballPos().y, p.z});
    }
    // Must be read before his velocity is zeroed below. It keeps his pace for a ball that is just
    // stopped; otherwise the session gets zero.
    if (KickSession* s = fieldai::session())
        s->playerVelAfterAcceptBall =
            _targetDir == Vector3::zero && myRig ? myRig->velocity() : Vector3::zero;
    if (myRig) myRig->setVelocity(Vector3::zero);

    if (!_canHoldBall) {
        startRoutine(checkOnLoseBall());
    } else if (_isBallOver) {
        // Kept unchanged so that checkOnBallReadyUpFoot() can give the ball its flight back if he
        // misses it.
        stopBallVel = ballVelocity();
        startRoutine(checkOnBallReadyUpFoot());
    } else {
        const Vector3 bv = ballVelocity();
        if (_targetDir != Vector3::zero) {
            const Vector3 dir = _targetDir.normalized();
            const Vector3 rest = myTrans->position() + dir * stopBallDis;
            // The push points from the ball to the rest point 0.6 m out along dir, and is dropped
            // once the ball is 0.588 m away or more.
            Vector3 push = flat(rest - ballPos());
            if (ballDisNoY() >= stopBallDis * 0.98f) push = Vector3::zero;
            // The first touch leaves 15% of the ground speed within 0.7 to 2 m/s: 10 m/s becomes
            // 1.5, 3 m/s is raised to 0.7 and 20 m/s is cut to 2.
            const float spd = engine::Mathf::Clamp(flat(bv).magnitude() * 0.15f, 0.7f, 2.0f);
            setBallVelocity(push.normalized() * spd);
            if (ballRig) ballRig->setAngularVelocity(rollAxis(dir) * 15);
        } else {
            // With no target the ball keeps half its ground speed and its full vertical speed.
            setBallVelocity({bv.x * 0.5f, bv.y, bv.z * 0.5f});
        }
        // Taken after the touch, because settlePass() scales this velocity rather than the
        // incoming one.
        stopBallVel = ballVelocity();
        startRoutine(checkOnBallReadyNormal());
    }
    if (_canHoldBall && ballRig) {
        const Vector3 w = ballRig->angularVelocity();
        // Damps the spin of a held ball, including the roll set above: an x of 15 gives min(1,
        // 4.5) = 1 and a z of 15 gives 3.
        ballRig->setAngularVelocity({std::min(1.0f, 0.3f * w.x), 0.2f * w.y, 0.2f * w.z});
    }
}

void AcceptBallAI::playAcceptAni() {
    if (_canHoldBall && ball) ball->setOnlyCollideGround(true);
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (_targetDir == Vector3::zero) {
        // No clip will run, so nothing else would set this flag, and checkOnLoseBall() would wait
        // for it forever.
        _playerReady = true;
        return;
    }
    const Vector3 f = myTrans->forward();
    const Vector3 inVel = flat(initBallVel);
    // Negative when the ball was travelling towards his left, that is, coming from his right. The
    // incoming velocity is used because stopBall() has already changed the current one. The middle
    // clips take _L for a negative side while the low ones take _R.
    const float side = Vector3::Dot(_orgMyRight, inVel);
    const TouchPoint tp = touchPoint();
    const KickSession* s = fieldai::session();
    std::string name;
    // The first match wins: a ball gone over him, then the forced high clip, then the height band.
    // The approach direction matters only for what is left, the low balls.
    if (_isBallOver) {
        name = acceptBallFootUpAni();
    } else if (forceUseHighAcceptAni) {
        name = "AcceptBallHigh2";
    } else if (tp == TouchPoint::TOP || tp == TouchPoint::HIGH) {
        name = "AcceptBallHigh";
    } else if (tp == TouchPoint::MIDDLE) {
        name = side < 0 ? "AcceptBallMiddle_L" : "AcceptBallMiddle_R";
    } else if (angle(-inVel, f) < kFromFront) {
        const bool light = inVel.magnitude() < kLightSpd && s && s->shootedNum > 0;
        if (light)
            name = side < 0 ? "AcceptBallLowLight_R" : "AcceptBallLowLight_L";
        else
            name = side < 0 ? "AcceptBallLow_R" : "AcceptBallLow_L";
    } else if (_orgMyVel.sqrMagnitude() > RUN_FORWARD_SQR_SPD &&
               !KickReferee::isBallOutOfCamera(ballPos() + f * 0.5f, 0) &&
               GameConfig::doorPos.z - ballPos().z > 1 && !isEnemeyNear()) {
        _isRunForwardAcceptBall = true;
        name = side < 0 ? "AcceptBallLowForward2_R" : "AcceptBallLowForward2_L";
    } else {
        name = side < 0 ? "AcceptBallLowForward_R" : "AcceptBallLowForward_L";
    }
    playReceiving(name, forceUseHighAcceptAni ? 0.05f : 0.1f);
}

void AcceptBallAI::playReceiving(const std::string& name, float fade) {
    _aniName = name;
    fieldai::playThen(
        *this, name, [this] { startAniEnd(); }, fieldai::Fade::FIXED, fade);
}

void AcceptBallAI::startAniEnd() {
    // Guards against a second callback, and against one arriving after another state took over.
    if (_aniEndStarted || _replaced) return;
    _aniEndStarted = true;
    startRoutine(onAniEnd());
}

engine::Routine AcceptBallAI::onAniEnd() {
    _aniDone = true;
    if (player && player->ani) player->ani->play(_isBallOver ? StateNames::IDLE : StateNames::STAND2);
    // The clip may have carried the armature away from the root. From 0.1 m on, the gap is passed
    // to ApplyPosByAni before _playerReady lets the next state start.
    if (player && player->armatureTrans &&
        flat(myTrans->position() - player->armatureTrans->position()).magnitude() >= kRootOffAni)
        ApplyPosByAni::instance()->apply(player->armatureTrans.get(), myTrans.get());
    co_await engine::nextFrame();
    _playerReady = true;
}

engine::Routine AcceptBallAI::checkOnBallReadyNormal() {
    const float t0 = _passedTime;
    _beginTime = t0;
    if (_targetDir == Vector3::zero) {
        // The frame's wait lets init() finish, playAcceptAni() included, before the completion can
        // replace this state.
        co_await engine::nextFrame();
        onAcceptBallComplete();
        co_return;
    }
    if (ball) ball->setOnlyCollideGround(true);
    const Vector3 near = myTrans->position() + _targetDir.normalized() * 0.2f;
    const Vector3 b = ballPos();
    // Draws the ball halfway to a point 0.2 m before him, height unchanged: from 0.6 m straight
    // ahead it comes to 0.4 m, and then rolls out to its rest distance.
    const Vector3 half = Vector3::Lerp(b, near, 0.5f);
    setBallPos({half.x, b.y, half.z});
    if (settlePass(t0)) co_return;
    for (;;) {
        co_await engine::nextFrame();
        if (_replaced) co_return;
        // An opponent closing in ends the settling without waiting for the clip.
        if (needFinishAcceptNow()) {
            onAcceptBallComplete();
            co_return;
        }
        if (settlePass(t0)) co_return;
    }
}

bool AcceptBallAI::settlePass(float t0) {
    const float p = (_passedTime - t0) / SETTLE_TIME;
    // The slow-down factor falls from 1 to 0.3 over SETTLE_TIME; after 0.1 s, p is 0.5 and f is
    // 0.65.
    const float f = engine::Mathf::Lerp(1, 0.3f, p);
    const Vector3 b = ballPos();
    const Vector3 v = ballVelocity();
    // The ball is low enough and has reached its rest distance. It is handed over if he is ready,
    // and otherwise held still on the ground plane until he is.
    if (b.y <= getAcceptedBallY() && ballDisNoY() >= stopBallDis) {
        if (_playerReady) {
            onAcceptBallComplete();
            return true;
        }
        setBallVelocity({0, v.y, 0});
    } else {
        // Scales the saved velocity, not the current one, so the factor does not compound from
        // frame to frame. Vertical speed stays with the physics.
        setBallVelocity({f * stopBallVel.x, v.y, f * stopBallVel.z});
    }
    if (_isRunForwardAcceptBall && !_aniDone && player && player->armatureTrans) {
        const Vector3 arm = player->armatureTrans->position();
        // Keeps the ball at a running player's feet: each pass closes 20% of the gap to a point
        // 0.65 m ahead of the armature, so a ball 0.4 m ahead moves to 0.45 m. Beyond 0.5 m it is
        // left alone.
        if (flat(b - arm).magnitude() < 0.5f) {
            const Vector3 ahead = arm + myTrans->forward() * 0.65f;
            const Vector3 moved = Vector3::Lerp(b, ahead, 0.2f);
            setBallPos({moved.x, b.y, moved.z});
            if (ballRig) ballRig->setAngularVelocity(rollAxis(_targetDir.normalized()) * (15 * f));
        }
    }
    // The usual end needs the slow-down over, the player ready and the ball low. Past SETTLE_LIMIT
    // none of these is asked, so a ball that never settles cannot hold the state.
    if ((p >= 1 && _playerReady && ballPos().y <= getAcceptedBallY()) || _passedTime - t0 > SETTLE_LIMIT) {
        onAcceptBallComplete();
        return true;
    }
    return false;
}

bool AcceptBallAI::canAcceptOverBall() const {
    // Measured from the armature, since the clip can move the body away from the root.
    const Vector3 arm =
        player && player->armatureTrans ? player->armatureTrans->position() : myTrans->position();
    return flat(ballPos() - arm).magnitude() <= OVER_BALL_REACH;
}

engine::Routine AcceptBallAI::checkOnBallReadyUpFoot() {
    co_await engine::seconds(0.05f);
    if (_replaced) co_return;
    KickSession* s = fieldai::session();
    // On a miss the ball flies on with its saved velocity, and he finishes his clip before
    // restore() passes him on.
    if (!canAcceptOverBall()) {
        onMissOverBall();
        setBallVelocity(stopBallVel);
        while (!_playerReady)
            co_await engine::nextFrame();
        co_await restore();
        co_return;
    }
    const Vector3 me = myTrans->position();
    const Vector3 f = myTrans->forward();
    // A header needs a session not already heading for a loss, a facing within 45 degrees of both
    // the goal and world forward, a ball under 1.4 m, and a place under 8 m from the goal line and
    // within 0.8 goal widths of its centre.
    const bool headAtGoal = s && !s->willLose() && angle(f, flat(GameConfig::doorPos - me)) <= kHeadAngle &&
                            angle(f, Vector3::forward) <= kHeadAngle && ballPos().y < kHeadBelow &&
                            GameConfig::doorPos.z - me.z < kHeadRange &&
                            std::abs(GameConfig::doorPos.x - me.x) < 0.8f * GameConfig::doorWidth;
    if (headAtGoal) {
        AutoSetUrgentShootDataCommand().excute(player.get(), ballPos(), Vector3::forward);
        if (Shoot* shoot = ball ? ball->getComponent<Shoot>() : nullptr)
            shoot->realShoot(ShootAction::HEAD, "");
        if (KickSession* now = fieldai::session()) now->playShootingAni = false;
        while (!_playerReady)
            co_await engine::nextFrame();
        co_await restore();
        co_return;
    }
    setBallVelocity({0, kFootUpVel, 0});
    const Vector3 b = ballPos();
    setBallPos({b.x, std::max(b.y, kFootUpHeight), b.z});
    // Until the clip ends the ball is pinned 0.65 m before the moving armature, while its height
    // follows the physics. Dropping the ground speed afterwards lets it fall straight down.
    while (!_aniDone) {
        if (player && player->armatureTrans) {
            const Vector3 p =
                player->armatureTrans->position() + myTrans->forward().normalized() * kFootUpAhead;
            setBallPos({p.x, ballPos().y, p.z});
        }
        co_await engine::nextFrame();
        if (_replaced) co_return;
    }
    const Vector3 v = ballVelocity();
    setBallVelocity({0, v.y, 0});
    onAcceptBallComplete();
}

engine::Routine AcceptBallAI::restore() {
    if (_replaced || !player) co_return;
    // The way out without control has to clear the flag init() set for a friend, as
    // onAcceptBallComplete() is not reached.
    if (KickSession* s = fieldai::session(); s && player->isFriend()) s->isAcceptingBall = false;
    fieldai::install<PlayerRestoreAI>(*player);
}

engine::Routine AcceptBallAI::checkOnLoseBall() {
    while (!_playerReady)
        co_await engine::nextFrame();
    co_await restore();
}

bool AcceptBallAI::needFinishAcceptNow() const {
    const KickSession* s = fieldai::session();
    if (!s || !player) return false;
    if (DribbleUtil::isShootBlocked(*player) || s->shootedNum == 0) return false;
    // Settling is never cut short in its first 0.1 s, during the running clip, once he is ready
    // anyway, or with the ball at 0.5 m or higher.
    if (_passedTime - _beginTime < 0.1f || _isRunForwardAcceptBall || _playerReady || ballPos().y >= 0.5f)
        return false;
    const Vector3 me = myTrans->position();
    for (const auto& e : s->enemeysAndKeeper) {
        if (e && (e->transform()->position() - me).magnitude() < kPressure) return true;
    }
    return false;
}

void AcceptBallAI::onAcceptBallComplete() {
    if (_replaced || !player) return;
    KickSession* s = fieldai::session();
    if (!s) return;
    if (ball && !ball->getComponent<BallKeepMovingAfterDribble>())
        ball->gameObject()->addComponent<BallKeepMovingAfterDribble>();
    s->isAcceptingBall = false;
    s->isFirstBallReady = true;
    s->setLastBallVel(Vector3::zero);
    if (ball) ball->setOnlyCollideGround(false);
    const ACam* cam = KickSceneInit::enabledCam();
    // A ball that ends off screen loses the attempt unless it is already decided. This comes
    // before the choice below, so that a decided attempt goes to PlayerRestoreAI and gets no
    // further action.
    if (cam && cam->cam && !KickReferee::isBallInScreen(*cam->cam, ballPos()) && !s->isWin() && !s->isLose())
        s->setIsLose(true);
    if (s->isLose() || s->isWin()) {
        fieldai::install<PlayerRestoreAI>(*player);
        return;
    }
    // The order sets the priority: dribble, dribble round the keeper, turn forward with the ball
    // at 0.5 m or lower, automatic shot after too many passes, and last the user's shot. The
    // keeper dribble does not depend on canDribble(). The flags on a new state are set before its
    // init() so that they are in place when it runs.
    const bool can = DribbleUtil::canDribble(*player);
    if (can && DribbleUtil::needDribble(*player)) {
        s->isAcceptingBall = false;
        auto* d = player->setAI<DribbleAI>();
        d->isFromAcceptBall = true;
        d->init();
    } else if (DribbleUtil::needDribbleKeeper(*player)) {
        auto* d = player->setAI<DribbleAI>();
        d->isDribbleKeeper = true;
        d->init();
    } else if (can && DribbleUtil::canTurnForward(*player) && ballPos().y <= 0.5f) {
        s->isAcceptingBall = false;
        auto* d = player->setAI<TurnFowardAI>();
        d->isFromAcceptBall = true;
        d->init();
    } else if (s->tooManyPass()) {
        KickCommands::setAutoShoot(*player, ballPos(), 0, nullptr);
    } else {
        // The height band is read before the shot is set up, and usingHead and lastAction are
        // written after reset() so that they survive it.
        const TouchPoint tp = touchPoint();
        KickCommands::setShootAfterAcceptBall(*player);
        s->reset();
        s->usingHead = tp == TouchPoint::TOP;
        s->lastAction = ShootType::ACCEPET_BALL;
        if (!s->onRecieveBallHandler.empty()) s->onRecieveBallHandler.invoke();
    }
}
