/*
 * Runs a team-mate to the player the session records as holding the ball, then brakes him and
 * turns him to that player. update() steers the run and later the turning; stopRunning() switches
 * once from the first to the second by clearing _running and starting slowDown(), which sets
 * _happy when he has stopped.
 */
#include "ai/field/FriendCeleAI.h"

#include "ai/field/FieldAI.h"
#include "core/AniControler.h"
#include "core/KickReferee.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"

using engine::Vector3;

void FriendCeleAI::start() {
    BaseAI::start();
    if (player && player->ani) {
        player->ani->setEnable(false);
        player->ani->setEnable(true);
    }
    if (playerAct) {
        playerAct->Reset();
        playerAct->setAniControlBySpeed(true);
    }
    // The camera test is given his own position, so a player who starts out of view skips the run.
    if (KickReferee::isBallOutOfCamera(myTrans->position(), 0)) stopRunning();
}

void FriendCeleAI::stopRunning() {
    if (!_running) return;
    _running = false;
    startRoutine(slowDown());
}

void FriendCeleAI::update() {
    if (_replaced || !player) return;
    const KickSession* s = fieldai::session();
    const engine::GameObject* scorer = s ? s->HoldingBallTeamMate() : nullptr;
    if (_running && _passedTime > RUN_AFTER) {
        if (!scorer ||
            fieldai::flat(scorer->transform()->position() - myTrans->position()).magnitude() <= NEAR_SCORER)
            stopRunning();
        else if (moveComp)
            moveComp->moveUpdate(scorer->transform()->position(), player->maxSpd, 0.1f,
                                 ArriveMoveEnum::PRE_DECELERATE);
    }
    if (_happy && scorer && moveComp) moveComp->rotateTo(scorer->transform()->position(), 5);
}

engine::Routine FriendCeleAI::slowDown() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    // Each pass keeps 90% of the speed: left to this loop alone, 5 m/s drops below 0.1 in 38
    // frames. A replacement noticed here ends the routine before it touches the animation.
    while (myRig && myRig->velocity().magnitude() > 0.1f) {
        myRig->setVelocity(myRig->velocity() * 0.9f);
        co_await engine::nextFrame();
        if (_replaced) co_return;
    }
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (player && player->ani) player->ani->play("PlayerHappy1");
    if (myRig) myRig->setVelocity(Vector3::zero);
    _happy = true;
}
