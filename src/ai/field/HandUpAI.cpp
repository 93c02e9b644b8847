/*
 * Plays the raised hand with his gaze on the ball, then hands him back to FriendPlayerAI.
 */
#include "ai/field/HandUpAI.h"

#include "ai/field/FriendPlayerAI.h"
#include "core/APlayer.h"
#include "core/PlayerAct.h"

void HandUpAI::init() {
    aniName = HAND_UP;
    PlayerPlayAniAI::init();
    if (playerAct && ballTrans) playerAct->setLookAtTarget(ballTrans.get());
}

void HandUpAI::onDone() {
    if (_replaced || !player) return;
    // Undoes the gaze and the kinematic body before the next state starts.
    if (playerAct) playerAct->setLookAtTarget(nullptr);
    if (myRig) myRig->setIsKinematic(false);
    auto* next = player->setAI<FriendPlayerAI>();
    next->reactTimeMultiper = 0;
    next->init();
}
