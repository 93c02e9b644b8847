/*
 * Keeps a player standing with a fixed facing and compares his distance to the ball each unpaused
 * frame, swapping him to WatchBallAI once it is near.
 */
#include "ai/field/PlayerStandNearPostAI.h"

#include "ai/field/FieldAI.h"
#include "ai/shot/WatchBallAI.h"
#include "core/AniControler.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"

void PlayerStandNearPostAI::init() {
    BaseAI::init();
    if (playerAct) playerAct->setAniControlBySpeed(false);
}

void PlayerStandNearPostAI::start() {
    BaseAI::start();
    myTrans->setForward({0, 0, -1});
    if (player && player->ani) player->ani->play(StateNames::STAND);
}

void PlayerStandNearPostAI::update() {
    if (checkPaused() || _replaced || !player || !ballTrans) return;
    // Height is dropped from the distance: a ball 11 m away along the ground counts as near
    // however high it flies.
    if (fieldai::flat(ballTrans->position() - myTrans->position()).magnitude() < WATCH_DIS)
        fieldai::install<WatchBallAI>(*player);
}

void PlayerStandNearPostAI::onReplace() {
    BaseAI::onReplace();
    if (!playerAct) return;
    // Clears the head-turning settings so the next state does not inherit them.
    playerAct->onlyTurnHead = false;
    playerAct->setLookAtTarget(nullptr);
}
