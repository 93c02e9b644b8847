#include "ai/field/PlayerPlayAniAI.h"

#include "ai/field/PlayerRestoreAI.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

void PlayerPlayAniAI::init() {
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (stopMove && myRig) {
        myRig->setVelocity(engine::Vector3::zero);
        myRig->setIsKinematic(true);
    }
    engine::Ref<PlayerPlayAniAI> self(this);
    if (player && player->ani)
        player->ani->play(aniName, [self] {
            if (self && self->resumeWhenAniDone) self->finish();
        });
}

void PlayerPlayAniAI::update() {
    if (checkPaused() || _done) return;
    if (targetDir != engine::Vector3::zero && moveComp) moveComp->rotateToDirectionLerp(targetDir, 6);
    const KickSession* session = KickSession::instance();
    if (!resumeWhenAniDone && session && session->playing() && !session->playShootingAni) finish();
}

void PlayerPlayAniAI::lateUpdate() {
    if (!watchBall || !playerAct || !ballTrans) return;
    playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(), 4);
}

void PlayerPlayAniAI::finish() {
    if (_done || _replaced) return;
    _done = true;
    if (myRig) myRig->setIsKinematic(false);
    if (playerAct) playerAct->setAniControlBySpeed(true);
    if (player) player->setAI<PlayerRestoreAI>()->init();
}
