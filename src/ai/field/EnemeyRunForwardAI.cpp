/*
 * Runs an opponent back in +z while the attack develops, and picks each frame between being
 * jostled, running on after the first shot, intercepting a scripted pass and reacting to where the
 * ball is. The order in update matters, because a check that hands over to another state must end
 * the frame. Being ahead of or behind the ball, shifted by the offset drawn in init, decides
 * between watching or closing in and engaging or running. Once a shot is counted, _keepRunning
 * turns the steering off and a routine alone carries him to his recovery.
 */
#include "ai/field/EnemeyRunForwardAI.h"

#include <cmath>

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerPlayAniAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/DefendDribbleAI.h"
#include "ai/shot/DribbleAI.h"
#include "ai/shot/TurnBackAI.h"
#include "core/AniControler.h"
#include "core/HeadProcedulAni.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "core/RandomWatchBall.h"
#include "core/Randomor.h"
#include "engine/core/Time.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

// The draws are seeded from his position, so the same starting place gives the same pace and
// offset. The offset is multiplied in place: an installer's value must be set before init, and a
// second init would scale it again.
void EnemeyRunForwardAI::init() {
    BaseAI::init();
    if (playerAct) playerAct->setAniControlBySpeed(true);
    const Vector3 p = myTrans->position();
    Randomor rng(p.x * p.z);
    spd = rng.Range(0.88f, 1.0f) * (player ? player->maxSpd : 0.0f);
    offset = rng.Range(-1.0f, 1.5f) * offset;
    _startTime = engine::Time::time();
}

void EnemeyRunForwardAI::start() {
    BaseAI::start();
    gameObject()->addComponent<RandomWatchBall>();
}

bool EnemeyRunForwardAI::checkCanBePushAway() {
    return fieldai::pushedAwayByKicker(*this);
}

bool EnemeyRunForwardAI::needUrgentAcceptBallForFakeMovingBall() {
    return fieldai::interceptScriptedPass(*this, _startTime);
}

void EnemeyRunForwardAI::update() {
    if (checkPaused() || _replaced || !player || !ballTrans) return;
    if (checkCanBePushAway() || _keepRunning) return;
    const KickSession* s = fieldai::session();
    // The flag goes up before the routine starts, so only one is ever started. From then on update
    // does no more than the push check.
    if (s && s->shootedNum != 0) {
        _keepRunning = true;
        startRoutine(keepRunningForAWhile());
        return;
    }
    if (needUrgentAcceptBallForFakeMovingBall()) {
        if (playerAct) playerAct->setLookAtTarget(nullptr);
        return;
    }
    // With an offset of 1.2 and the ball at z 20, he counts as ahead beyond z 21.2. A negative
    // draw lets him stop while still short of the ball.
    if (myTrans->position().z > ballTrans->position().z + offset)
        aheadOfBall();
    else
        behindBall();
}

void EnemeyRunForwardAI::aheadOfBall() {
    const KickSession* s = fieldai::session();
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    const engine::GameObject* kicker = s ? s->playerKicker.get() : nullptr;
    const int count = s ? static_cast<int>(s->enemeys.size()) : 0;
    // The order counts from 0 at the nearest, so with three opponents the last man has order 2.
    const bool lastMan = status && status->getNearBallEnemeyOrder(gameObject()) == count - 1;
    // Even the last man holds off while he is within 1.35 m sideways of the kicker, since he
    // already covers that line.
    if (kicker && std::abs(myTrans->position().x - kicker->transform()->position().x) > 1.35f && lastMan) {
        if (moveComp)
            moveComp->moveUpdate(ballTrans->position(), 0.9f * player->maxSpd, 2,
                                 ArriveMoveEnum::PRE_DECELERATE);
    } else if (playerAct) {
        playerAct->setLookAtTarget(ballTrans.get());
    }
}

void EnemeyRunForwardAI::behindBall() {
    const KickSession* s = fieldai::session();
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    // Without a status the order is -1, which passes both order tests below, so he acts as if he
    // were nearest.
    const int order = status ? status->getNearBallEnemeyOrder(gameObject()) : -1;
    const Vector3 me = myTrans->position();
    const Vector3 f = myTrans->forward();
    const float m = flat(ballTrans->position() - me).magnitude();
    const bool dribbling = s && s->isDribble;
    // Only the nearest man turns: within 1.5 m of the ball, no more than 1 m beyond it in z, and
    // facing within 30 degrees of -z.
    if (m < 1.5f && me.z - ballTrans->position().z <= 1 && dribbling && angle(f, Vector3::forward) >= 150 &&
        order <= 0) {
        auto* turn = player->setAI<TurnBackAI>();
        turn->delay = 0.1f;
        turn->turnDir = {0, 0, -1};
        turn->init();
        return;
    }
    if (dribbling && order <= 1) {
        const engine::GameObject* holder = s->HoldingBallTeamMate();
        // No holder, or a holder in some other state, gives null here; the stagger is then skipped
        // and he goes straight to defending.
        const DribbleAI* d = fieldai::stateOf<DribbleAI>(holder);
        const float mySpd = myRig ? myRig->velocity().magnitude() : 0.0f;
        if (d) {
            const Vector3 fromDribbler = me - holder->transform()->position();
            // Moving faster than 2 m/s and facing over 80 degrees away from the dribble, he is
            // wrong-footed. If the dribbler is also within 2 m and already level or past, he stops
            // in a full stagger; otherwise he only stumbles and still defends.
            const bool against = mySpd > 2 && angle(f, d->dribbleDir) > 80;
            if (fromDribbler.magnitude() <= 2 && against && angle(d->dribbleDir, fromDribbler) >= 90) {
                auto* stagger = player->setAI<PlayerPlayAniAI>();
                stagger->aniName = "RunStagger3";
                stagger->stopMove = true;
                stagger->watchBall = true;
                stagger->init();
                return;
            }
            if (against && player->ani && player->ani->animator())
                player->ani->animator()->setTrigger("RunStagger2");
        }
        fieldai::install<DefendDribbleAI>(*player);
        return;
    }
    // The target is always one metre ahead of where he stands now, so he never arrives and runs
    // straight in +z.
    if (moveComp) moveComp->moveUpdate(me + Vector3::forward, spd, 0, ArriveMoveEnum::IMMDIATELY_STOP);
    if (!_running && myRig && myRig->velocity().magnitude() > 0.7f * player->maxSpd) {
        _running = true;
        if (!getComponent<HeadProcedulAni>())
            gameObject()->addComponent<HeadProcedulAni>()->type = HeadProcedulAni::RUNNING;
    }
}

// The velocity he had at the shot is written back each frame, because update no longer steers him.
// After 0.3 to 0.5 s on the state's clock he recovers; if something else replaces the state first,
// such as a push, the routine just ends.
engine::Routine EnemeyRunForwardAI::keepRunningForAWhile() {
    const Vector3 vel = myRig ? myRig->velocity() : Vector3::zero;
    const float t0 = _passedTime;
    Randomor rng(static_cast<int>(myTrans->position().z));
    const float interval = rng.Range(0.3f, 0.5f);
    for (;;) {
        if (_replaced || !player) co_return;
        if (myRig) myRig->setVelocity(vel);
        if (_passedTime - t0 > interval) {
            fieldai::install<PlayerRestoreAI>(*player);
            co_return;
        }
        co_await engine::nextFrame();
    }
}
