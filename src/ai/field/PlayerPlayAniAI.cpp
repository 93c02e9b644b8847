/*
 * Holds a player in one clip and then hands him over. init turns off speed-driven animation, start
 * freezes the body if asked and plays the clip, and onDone is reached either through the callback
 * registered in start or through the session poll in update. aniName, stopMove and
 * resumeWhenAniDone are read when start runs, so they must be set before it.
 */
#include "ai/field/PlayerPlayAniAI.h"

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/keeper/KeeperRestoreAI.h"
#include "core/AniControler.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "core/ToAniWithTransApply.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

void PlayerPlayAniAI::init() {
    BaseAI::init();
    if (playerAct) {
        playerAct->setAniControlBySpeed(false);
        playerAct->setLookAtTarget(nullptr);
    }
}

void PlayerPlayAniAI::start() {
    BaseAI::start();
    if (stopMove && myRig) {
        myRig->setVelocity(Vector3::zero);
        myRig->setIsKinematic(true);
    }
    fieldai::enableAnimator(*this);
    AniControler* ani = player ? player->ani.get() : nullptr;
    if (!ani) return;
    ani->play(aniName);
    if (!resumeWhenAniDone) return;
    auto done = fieldai::endOnce(
        *this, [this] { onDone(); }, fieldai::aniLength(*this, aniName) + fieldai::ANI_END_MARGIN,
        "the end of ", aniName);
    ToAniWithTransApply::create(myTrans.get(), ani->animator(), aniName, StateNames::IDLE, done, 0);
}

void PlayerPlayAniAI::update() {
    if (checkPaused() || _replaced) return;
    if (targetDir != Vector3::zero) {
        const engine::Quaternion want = engine::Quaternion::LookRotation(targetDir);
        // The blend factor is TURN_SPD times the frame time: at 60 frames a second that is 6/60 =
        // 0.1 of what remains, so the turn starts quickly and eases out.
        myTrans->setRotation(
            engine::Quaternion::Lerp(myTrans->rotation(), want, TURN_SPD * engine::Time::deltaTime()));
    }
    const KickSession* s = fieldai::session();
    if (!resumeWhenAniDone && s && s->playing() && !s->playShootingAni) onDone();
}

void PlayerPlayAniAI::lateUpdate() {
    if (watchBall && playerAct && ballTrans)
        playerAct->lookAt(nullptr, playerAct->headTrans.get(), ballTrans->position(), 3, false);
}

void PlayerPlayAniAI::onDone() {
    // A callback may arrive after another state has taken over; without this test it would install
    // a restore state on top of that one.
    if (_replaced || !player) return;
    if (playerAct) playerAct->setLookAtTarget(nullptr);
    if (myRig) myRig->setIsKinematic(false);
    if (player->isKeeper)
        fieldai::install<KeeperRestoreAI>(*player);
    else
        fieldai::install<PlayerRestoreAI>(*player);
}
