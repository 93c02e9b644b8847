/*
 * One routine does all the work: it takes animation control away from movement speed, waits frame
 * by frame while a shot animation plays, gives the control back and picks the next state by
 * distance to the ball.
 */
#include "ai/shot/RecoverFromDefendWalkAI.h"

#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/DefendShootAI.h"
#include "ai/shot/StateUtil.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"

void RecoverFromDefendWalkAI::init() {
    BaseAI::init();
    startRoutine(setAIBack());
}

engine::Routine RecoverFromDefendWalkAI::setAIBack() {
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (player && player->ani) player->ani->crossFade(StateNames::DEFENCE_STAND, 0.3f);
    for (;;) {
        const KickSession* s = KickSession::instance();
        if (_replaced || !player) co_return;
        // A missing session also ends the wait, so the player cannot be stuck in the stance.
        if (!s || !s->playShootingAni) break;
        co_await engine::nextFrame();
    }
    if (playerAct) {
        playerAct->setAniControlBySpeed(true);
        playerAct->setDefendWalk(false);
    }
    if (ballTrans && StateUtil::flatDis(ballTrans->position(), myTrans->position()) <= 6)
        StateUtil::install<DefendShootAI>(*player);
    else
        StateUtil::install<PlayerRestoreAI>(*player);
}
