/*
 * Lets a beaten player run on for delay seconds, then turns him about with one clip and gives him
 * his next state. init() either starts the run-on routine or turns at once, and both ways lead
 * through turn() to setAIBack(). delay and turnDir must be set before init().
 */
#include "ai/shot/TurnBackAI.h"

#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/FriendPlayerAI.h"
#include "ai/shot/DefendDribbleAI.h"
#include "ai/shot/SetUpRules.h"
#include "ai/shot/StateUtil.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/BasePlayer.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "core/StateNames.h"
#include "core/ToAniWithTransApply.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

using engine::Vector3;

void TurnBackAI::init() {
    BaseAI::init();
    if (delay > 0)
        startRoutine(keepRunBeforeTurn());
    else
        turn();
}

// The velocity is read once and written again each frame, so he keeps his pace whatever slows the
// body meanwhile. The first pass never turns, so at least one frame of running goes by however
// small delay is.
engine::Routine TurnBackAI::keepRunBeforeTurn() {
    const Vector3 v = myRig ? myRig->velocity() : Vector3::zero;
    const float t0 = engine::Time::time();
    for (bool first = true;; first = false) {
        if (_replaced) co_return;
        // A kinematic body is not driven by its velocity, so it is left out.
        if (myRig && !myRig->isKinematic()) myRig->setVelocity(v);
        if (moveComp) moveComp->rotateToDirection(v, 4);
        if (!first && engine::Time::time() - t0 > delay) {
            turn();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void TurnBackAI::turn() {
    if (basePlayer) basePlayer->useBodyParts(true);
    if (playerAct) playerAct->setLookAtTarget(nullptr);
    // Must precede the choice of clip, which compares the ball's position with his right side
    // after this turn.
    if (turnDir != Vector3::zero) StateUtil::face(*myTrans, turnDir);
    AniControler* ani = player ? player->ani.get() : nullptr;
    if (!ani || !ani->animator()) {
        setAIBack();
        return;
    }
    if (!ani->animator()->enabled()) ani->setEnable(true);
    const std::string name =
        ballTrans ? SetUpRules::turnBack(myTrans->right(), ballTrans->position() - myTrans->position())
                  : "TurnBack_R";
    ani->play(name);
    engine::Ref<TurnBackAI> self(this);
    ToAniWithTransApply::create(myTrans.get(), ani->animator(), name, StateNames::IDLE, [self] {
        if (self) self->setAIBack();
    });
}

// Ends the state once: _back stops a second call, and _replaced keeps a late clip end from pushing
// out a newer state. A friend goes back to FriendPlayerAI. An opponent defends if a dribble is on,
// and otherwise, or without a session, returns to EnemeyPlayerAI.
void TurnBackAI::setAIBack() {
    if (_back || _replaced || !player) return;
    _back = true;
    if (basePlayer) basePlayer->useBodyParts(false);
    const KickSession* s = KickSession::instance();
    if (player->isFriend()) {
        auto* next = player->setAI<FriendPlayerAI>();
        // Set between setAI and init() so that init() already finds the zero.
        next->reactTimeMultiper = 0;
        next->init();
    } else if (s && s->isDribble) {
        StateUtil::install<DefendDribbleAI>(*player);
    } else {
        auto* next = player->setAI<EnemeyPlayerAI>();
        next->reactTimeMultiper = 0;
        next->init();
    }
}
