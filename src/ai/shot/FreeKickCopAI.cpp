/*
 * Plays the lay-off clip once, then on each unpaused frame of a playing kick either watches the
 * ball or, when the kick is decided or held, gives way to PlayerRestoreAI.
 */
#include "ai/shot/FreeKickCopAI.h"

#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/StateUtil.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"

void FreeKickCopAI::start() {
    BaseAI::start();
    // Speed-driven animation goes off first so that it does not compete with the clip.
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (player && player->ani) player->ani->play(StateNames::FREE_KICK_PASS);
}

void FreeKickCopAI::update() {
    if (checkPaused() || _replaced) return;
    const KickSession* s = KickSession::instance();
    if (!s || !s->playing()) return;
    if (s->isWin() || s->isLose() || s->holded) {
        if (player) StateUtil::install<PlayerRestoreAI>(*player);
    } else if (!s->playShootingAni && playerAct && ballTrans) {
        playerAct->setLookAtTarget(ballTrans.get());
    }
}

void FreeKickCopAI::onReplace() {
    BaseAI::onReplace();
    if (playerAct) playerAct->setLookAtTarget(nullptr);
}
