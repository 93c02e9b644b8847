/*
 * Lets the keeper crouch for a moment and then plays a close save at targetPoint, which must be
 * filled in before init(). prepare() turns him to the ball during the crouch, saveNow() picks the
 * animation by the target's height and starts listening to his hands, and onHitBall() slows the
 * ball. When the animation is done onDone() gives his body back to physics and passes him to the
 * recovery.
 */
#include "ai/keeper/KeeperSaveCloseAI.h"

#include "ai/keeper/KeeperRestoreAI.h"
#include "ai/keeper/KeeperSaveRules.h"
#include "core/AniControler.h"
#include "core/BallBody.h"
#include "core/MatchHelper.h"
#include "core/MovePredict.h"
#include "core/ToAniWithTransApply.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "levelgen/DifficultyUtil.h"

using engine::Vector3;

void KeeperSaveCloseAI::init() {
    _preparing = true;
    startRoutine(prepare());
}

engine::Routine KeeperSaveCloseAI::prepare() {
    if (myRig && !myRig->isKinematic()) {
        myRig->setVelocity(Vector3::zero);
        myRig->setAngularVelocity(Vector3::zero);
    }
    if (player->ani) player->ani->crossFadeInFixedTime("PrepareFly", 0.05f);
    const float fatal = ballRig && predict ? MatchHelper::fatalShoot(*ballRig, *predict) : 0.0f;
    prepareTime = KeeperSaveRules::closePrepareTime(DifficultyUtil::getKeeperFlyPrepareTime(), fatal);
    const float t0 = passedTime();
    auto coming = [this] {
        const Vector3 toBall = MatchHelper::getNoYVec(ballPos() - myPos());
        // True while the ball's reversed path points to within 60 degrees of the ball as he sees
        // it, that is while it flies roughly at him. Once it has passed or turned away the crouch
        // ends early.
        return Vector3::Angle(toBall, -MatchHelper::getNoYVec(ballVel())) <= 60;
    };
    while (passedTime() - t0 < prepareTime && coming()) {
        const Vector3 toBall = MatchHelper::getNoYVec(ballPos() - myPos());
        if (toBall.sqrMagnitude() > 0)
            myTrans->setRotation(engine::Quaternion::Lerp(myTrans->rotation(),
                                                          engine::Quaternion::LookRotation(toBall),
                                                          engine::Time::deltaTime() * 10));
        co_await engine::nextFrame();
    }
    _preparing = false;
    // The crouch lasts several frames, and another AI may have taken over in that time.
    if (!_replaced) saveNow();
}

void KeeperSaveCloseAI::saveNow() {
    if (!keeper || !player->ani) return;
    // A zero normal names no direction, so he then keeps the facing the crouch gave him.
    if (targetPoint.normal.sqrMagnitude() > 0) myTrans->setForward(targetPoint.normal);
    setAniBySpeed(false);
    keeper->useBodyParts(true);
    const char* ani = KeeperSaveRules::closeSaveAni(targetPoint.pos.y);
    player->ani->play(ani);
    engine::Ref<KeeperSaveCloseAI> self(this);
    ToAniWithTransApply::create(myTrans.get(), player->ani->animator(), ani, "Idle", [self] {
        if (self) self->onDone();
    });
    Vector3 scale = player->playerTrans->localScale();
    // Worked out after the facing is set, since it depends on his transform as well as on the
    // target.
    scale.x = MatchHelper::getScale(targetPoint.pos, *myTrans);
    player->playerTrans->setLocalScale(scale);
    listenToHands(keeper->allHands, [this](KeeperHand& h) { onHitBall(h); });
}

void KeeperSaveCloseAI::onDone() {
    keeper->useUpAndDownBodyCollider(false);
    keeper->useRootCollider(true);
    if (myRig) myRig->setIsKinematic(false);
    unmirror();
    setAI<KeeperRestoreAI>()->init();
}

void KeeperSaveCloseAI::onHitBall(KeeperHand&) {
    playHardContactSound(ballVel().magnitude());
    // The sound above goes with each contact, but the ball is slowed only at the first: a second
    // hand would halve it again, from 20 to 10 and then to 5 m/s.
    if (_hitted || _replaced || !ballRig) return;
    _hitted = true;
    ballRig->setVelocity(KeeperSaveRules::closeSaveBall(ballVel()));
}
