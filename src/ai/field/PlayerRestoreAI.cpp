/*
 * Brings a player from whatever he was doing back to a controllable state. init puts him on the
 * ground with physics on and starts slowDown, which waits for play, damps his velocity frame by
 * frame and may leave early for a clearance or a tackle. Once he has stopped, he either gets his
 * win-or-lose reaction or passes to setToDefaultAI, which waits for play again before
 * installDefault picks the state for his side.
 */
#include "ai/field/PlayerRestoreAI.h"

#include <cmath>

#include "ai/KickCommands.h"
#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/FriendPlayerAI.h"
#include "ai/field/FriendPlayerPassAI.h"
#include "ai/shot/KickOutEvenGoalAI.h"
#include "ai/shot/TacleBallBackAI.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/KickLevelData.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/MovePredict.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

void PlayerRestoreAI::init() {
    BaseAI::init();
    if (playerAct) {
        playerAct->setAniControlBySpeed(true);
        playerAct->Reset();
    }
    if (basePlayer) basePlayer->useDefaultCollider();
    const Vector3 p = myTrans->position();
    // The previous state may have left the body above or below the pitch, so the height is forced
    // to 0 before physics takes over again.
    myTrans->setPosition({p.x, 0, p.z});
    if (myRig) myRig->setIsKinematic(false);
    fieldai::enableAnimator(*this);
    startRoutine(slowDown());
}

void PlayerRestoreAI::update() {
    checkPaused();
}

bool PlayerRestoreAI::needKickOutEvenGoal() const {
    const KickSession* s = fieldai::session();
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    if (!s || !status || !player || player->isFriend() || !s->isWin()) return false;
    if (engine::Time::time() - s->winTime >= KICK_OUT_AFTER_GOAL) return false;
    // Order 0 is the opponent nearest the ball, so at most one player goes for the clearance
    // instead of the whole side.
    return status->getNearBallEnemeyOrder(gameObject()) == 0 && !fieldai::isPassKick() &&
           status->nearestEnemeyDis <= KICK_OUT_DIS;
}

engine::Routine PlayerRestoreAI::slowDown() {
    co_await engine::nextFrame();
    while (fieldai::session() && !fieldai::session()->playing())
        co_await engine::nextFrame();
    if (needKickOutEvenGoal()) {
        fieldai::install<KickOutEvenGoalAI>(*player);
        co_return;
    }
    // A body that never lands (something holds it up) stops waiting for the ground after a while.
    const float groundBy = _passedTime + fieldai::LANDING_WAIT;
    for (bool first = true;; first = false) {
        if (_replaced || !player || !myRig) co_return;
        // The first pass skips the tackle test, so a player who is already standing still finishes
        // at once; the test runs on later frames, while he is still slowing.
        if (!first && checkNeedTacleBallBack()) co_return;
        const Vector3 v = myRig->velocity();
        bool grounded = player->grounded;
        if (!grounded && _passedTime > groundBy) {
            engine::Log::warning(name() + ": never landed; recovering where he is");
            grounded = true;
        }
        // A squared speed of 0.1 is about 0.32 m/s. The damping is per frame, not per second: by
        // it alone, 5 m/s needs 54 frames at 0.95 to get there.
        if (grounded && v.sqrMagnitude() <= STOPPED_SQR_SPD) {
            myRig->setVelocity(Vector3::zero);
            const KickSession* s = fieldai::session();
            if (s && (s->isWin() || s->isLose()))
                KickCommands::setWinOrLose(*player, true);
            else
                startRoutine(setToDefaultAI());
            co_return;
        }
        if (moveComp) moveComp->rotateToDirectionLerp(v, TURN_SPD);
        if (grounded) myRig->setVelocity(v * SLOW_DOWN);
        co_await engine::nextFrame();
    }
}

bool PlayerRestoreAI::checkNeedTacleBallBack() {
    // Cheap limits come first, and the state changes only when they all hold: predicted ball point
    // at most 1 m high, own speed at most 2.5 m/s, flat distance strictly between 1 and 1.75 m,
    // ball faster than 6 m/s. A point 1.5 m away gives 2.25, which lies between 1 and 3.0625.
    if (!predict || !ballRig || !myRig || !player) return false;
    const Vector3 p1 = predict->estPosOfdot1;
    if (p1.y > 1) return false;
    if (myRig->velocity().sqrMagnitude() > 6.25f) return false;
    const Vector3 q = flat(p1 - myTrans->position());
    const float qq = q.sqrMagnitude();
    if (qq <= 1 || qq >= 3.0625f) return false;
    const Vector3 ballVel = flat(ballRig->velocity());
    if (ballVel.sqrMagnitude() <= 36) return false;
    const Vector3 f = myTrans->forward();
    // The point must lie more than 150 degrees off his facing, so nearly straight behind him. The
    // next test wants the ball's path between 55 and 125 degrees to that facing, which makes it a
    // crossing ball.
    if (std::abs(angle(f, q) - 180) >= 30) return false;
    if (std::abs(angle(ballVel, f) - 90) >= 35) return false;
    fieldai::install<TacleBallBackAI>(*player);
    return true;
}

engine::Routine PlayerRestoreAI::setToDefaultAI() {
    co_await engine::nextFrame();
    for (;;) {
        const KickSession* s = fieldai::session();
        if (_replaced || !player) co_return;
        if (s && s->playing()) break;
        co_await engine::nextFrame();
    }
    if (myRig) myRig->setIsKinematic(false);
    installDefault();
}

void PlayerRestoreAI::installDefault() {
    if (!player->isFriend()) {
        // Set up in separate steps so that restoredForHold is already filled in when init runs.
        auto* next = player->setAI<EnemeyPlayerAI>();
        const KickSession* s = fieldai::session();
        next->restoredForHold = s && s->holded;
        next->init();
    } else if (fieldai::isPassKick()) {
        fieldai::install<FriendPlayerPassAI>(*player);
    } else {
        fieldai::install<FriendPlayerAI>(*player);
    }
}
