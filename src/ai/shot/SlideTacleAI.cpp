#include "ai/shot/SlideTacleAI.h"

#include "ai/field/FieldAI.h"
#include "ai/shot/SetUpRules.h"
#include "ai/shot/StateUtil.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/BasePlayer.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "core/ToAniWithTransApply.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using engine::Vector3;

void SlideTacleAI::init() {
    BaseAI::init();
    if (basePlayer) basePlayer->useBodyParts(true);
    if (playerAct) playerAct->setAniControlBySpeed(false);
    const Vector3 to = StateUtil::flat(targetPos - myTrans->position());
    spd = engine::Mathf::Min(2 * to.magnitude(), player ? player->maxSpd : 0.0f);
    StateUtil::face(*myTrans, to);
    if (myRig) myRig->setIsKinematic(true);
    if (targetPos.y > 0.7f) spd = engine::Mathf::Min(spd, 1.25f);
    // Facing the point on its path, the leg on the ball's side meets it.
    const bool ballOnRight =
        ballTrans && Vector3::Dot(myTrans->right(), ballTrans->position() - myTrans->position()) > 0;
    const std::string name = SetUpRules::slideTackle(targetPos.y, ballOnRight);
    // Should the clip's end never be heard (another request took the animator), he recovers anyway.
    auto done = fieldai::endOnce(
        *this, [this] { onDone(); }, fieldai::aniLength(*this, name) + fieldai::ANI_END_MARGIN, "the end of ",
        name);
    AniControler* ani = player ? player->ani.get() : nullptr;
    if (!ani || !ani->animator()) {
        invoke("onDone", done, 0);  // nothing to play: over at once
        return;
    }
    ani->play(name);
    ToAniWithTransApply::create(myTrans.get(), ani->animator(), name, StateNames::IDLE, done);
}

void SlideTacleAI::update() {
    if (checkPaused()) return;
    const float dt = engine::Time::deltaTime();
    SetUpRules::slideBrake(spd, dccSpd, dt);
    myTrans->setPosition(myTrans->position() + StateUtil::flat(myTrans->forward()) * (spd * dt));
}

void SlideTacleAI::lateUpdate() {
    if (playerAct && ballTrans)
        playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(), 4);
}

// The default colliders and a body that moves again: the default state steers by velocity.
void SlideTacleAI::onDone() {
    if (_replaced) return;
    if (basePlayer) basePlayer->useBodyParts(false);
    if (myRig) myRig->setVelocity(Vector3::zero);
    StateUtil::restore(*this);
}
