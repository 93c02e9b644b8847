/*
 * Picks a save animation from the distances to ball and target, the angle and the target's height,
 * and plays it mirrored towards the target. While it runs, the first body part to meet the ball
 * deflects it; when it ends, the mirroring is undone and KeeperRestoreAI takes over.
 */
#include "ai/keeper/KeeperUrgentSaveAI.h"

#include "ai/keeper/KeeperRestoreAI.h"
#include "ai/keeper/KeeperSaveRules.h"
#include "core/AniControler.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/ToAniWithTransApply.h"
#include "engine/math/Random.h"

using engine::Vector3;

void KeeperUrgentSaveAI::init() {
    if (!keeper || !player->ani) return;
    setAniBySpeed(false);
    keeper->useBodyParts(true);
    const Vector3 me = myPos();
    const float toBall = MatchHelper::getNoYVec(ballPos() - me).magnitude();
    const Vector3 toTarget = MatchHelper::getNoYVec(targetPoint.pos - me);
    const float angle = Vector3::Angle(toTarget, -MatchHelper::getNoYVec(ballVel()));
    const KickSession* s = session();
    const char* ani = KeeperSaveRules::urgentSaveAni(s && s->isDribble, toBall, toTarget.magnitude(), angle,
                                                     targetPoint.pos.y);
    player->ani->play(ani);
    engine::Ref<KeeperUrgentSaveAI> self(this);
    ToAniWithTransApply::create(myTrans.get(), player->ani->animator(), ani, "Idle", [self] {
        if (self) self->onDone();
    });
    Vector3 scale = player->playerTrans->localScale();
    // The sign of scale.x picks the side, and onHitBall reads it again for the deflection.
    scale.x = MatchHelper::getScale(targetPoint.pos, *myTrans);
    player->playerTrans->setLocalScale(scale);
    listenToHands(keeper->allHands, [this](KeeperHand& hand) { onHitBall(hand); });
}

void KeeperUrgentSaveAI::onDone() {
    unmirror();
    setAI<KeeperRestoreAI>()->init();
}

void KeeperUrgentSaveAI::onHitBall(KeeperHand& hand) {
    // Several hands share this callback, so only the first contact may change the ball's velocity.
    if (_hitted || !ballRig) return;
    _hitted = true;
    // Follows the mirroring: a scale.x of 1 gives his left, -1 his right.
    const Vector3 reach = -myTrans->right() * player->playerTrans->localScale().x;
    ballRig->setVelocity(KeeperSaveRules::urgentSaveBall(ballVel(), hand.isBody, myTrans->forward(), reach,
                                                         engine::Random::Range(0.5f, 1.0f)));
    if (!hand.isBody) ballRig->setAngularVelocity(ballRig->angularVelocity() * 0.5f);
}
