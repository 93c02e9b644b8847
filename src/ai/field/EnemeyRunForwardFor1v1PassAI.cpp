/*
 * Drives an opponent towards +z at full speed and asks each frame whether the run still has a
 * purpose. checkIsEnd both steers and answers, so update calls it once a frame and leaves the
 * state when it returns true. Ball contacts arrive through the handler added in start and only set
 * _hitBall, which the end test reads later. How he faces the ball at the end picks the next state.
 */
#include "ai/field/EnemeyRunForwardFor1v1PassAI.h"

#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/AniControler.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "core/RandomWatchBall.h"
#include "engine/core/Time.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

void EnemeyRunForwardFor1v1PassAI::init() {
    BaseAI::init();
    _startTime = _passedTime;
}

void EnemeyRunForwardFor1v1PassAI::start() {
    BaseAI::start();
    if (playerAct) {
        playerAct->Reset();
        playerAct->setDefendStand(false);
        playerAct->setAniControlBySpeed(true);
    }
    gameObject()->addComponent<RandomWatchBall>();
    addCollideBallHandler([this] { onHitBallCollider(); });
    // A man facing more than 60 degrees off +z stumbles into the turn, but only with over 10 m
    // left to the goal in z.
    if (angle(myTrans->forward(), Vector3::forward) > 60 &&
        GameConfig::doorPos.z - myTrans->position().z > 10 && player && player->ani &&
        player->ani->animator())
        player->ani->animator()->setTrigger("RunStagger2");
}

void EnemeyRunForwardFor1v1PassAI::onHitBallCollider() {
    const KickSession* s = fieldai::session();
    // Contacts before the first shot don't count, so a scripted ball brushing him can't end the
    // run.
    if (s && s->shootedNum > 0) _hitBall = true;
}

void EnemeyRunForwardFor1v1PassAI::update() {
    if (checkPaused() || _replaced || !player || !ballTrans) return;
    if (!checkIsEnd()) return;
    if (angle(myTrans->forward(), flat(ballTrans->position() - myTrans->position())) <= 60) {
        auto* next = player->setAI<EnemeyPlayerAI>();
        // Set between setAI and init so the value is in place when init runs.
        next->reactTimeMultiper = 0;
        next->init();
    } else {
        fieldai::install<PlayerRestoreAI>(*player);
    }
}

bool EnemeyRunForwardFor1v1PassAI::checkIsEnd() {
    if (myRig) {
        // Each frame closes a share of the gap to full speed: a third of it at 60 frames a second.
        // Sideways speed fades at the same rate, and vertical speed is dropped.
        Vector3 v = Vector3::Lerp(myRig->velocity(), {0, 0, player->maxSpd}, engine::Time::deltaTime() * 20);
        v.y = 0;
        myRig->setVelocity(v);
        if (moveComp) moveComp->rotateToDirectionLerp(v, 10);
    }
    const KickSession* s = fieldai::session();
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    const engine::GameObject* front = status ? status->mostForwardFriend.get() : nullptr;
    const float frontZ = front ? front->transform()->position().z : 0.0f;
    const Vector3 me = myTrans->position();
    const float e = _passedTime - _startTime;
    const bool shot = s && s->shootedNum > 0;
    // Before any shot he must be more than 1 m beyond the foremost attacker. This comes ahead of
    // the time limit, so while level with him he runs on even after 4 s.
    if (!shot && me.z <= frontZ + 1) return false;
    if (e > 4) return true;
    if (GameConfig::doorPos.z - me.z < 2) return true;
    if (_hitBall && e > 0.2f) return true;
    // The first second is reserved for running; only the shot clock's wider limits above, the
    // goal's nearness or a contact end it sooner.
    if (e <= 1) return false;
    if (flat(ballTrans->position() - me).sqrMagnitude() <= 4) return true;
    if (s && s->teamMates.size() > 1 && s->teamMates[1] &&
        me.z >= s->teamMates[1]->transform()->position().z - 0.3f)
        return true;
    const Vector3 bv = ballRig ? flat(ballRig->velocity()) : Vector3::zero;
    // Ends the run when the ball moves away from him, within 60 degrees of the line from him to
    // it. A ball heading back towards -z ends it too.
    if (Vector3::Dot(flat(ballTrans->position() - me).normalized(), bv.normalized()) > 0.5f) return true;
    if (bv.z < 0) return true;
    return me.z >= frontZ + 2;
}
