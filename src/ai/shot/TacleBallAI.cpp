/*
 * Stops the player, turns him against the ball's path and asks SetUpRules for a standing tackle
 * that fits the meeting point, so estPos must be set before init(). With a tackle, the limbs'
 * colliders go on, the clip plays, and after recoverTime onDone() hands him to his default state.
 * Without one he gets his old facing back and soon changes to WatchBallAI.
 */
#include "ai/shot/TacleBallAI.h"

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/SetUpRules.h"
#include "ai/shot/StateUtil.h"
#include "ai/shot/WatchBallAI.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallTrigger.h"
#include "core/BasePlayer.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "core/ToAniWithTransApply.h"
#include "engine/core/Ref.h"

using engine::Vector3;

void TacleBallAI::init() {
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (myRig) {
        myRig->setVelocity(Vector3::zero);
        myRig->setIsKinematic(true);
    }
    // Kept because the turn towards the ball below is only a trial until a tackle is found.
    const engine::Quaternion f0 = myTrans->rotation();
    const Vector3 ballVel = ball ? StateUtil::flat(ball->ballVel) : Vector3::zero;
    // Has to come before the right vector is read: the tackle and its side are judged from the new
    // facing. A ball without flat speed leaves the facing alone.
    StateUtil::face(*myTrans, -ballVel);
    const Vector3 y = StateUtil::flat(estPos - myTrans->position());
    const Vector3 right = StateUtil::flat(myTrans->right());
    const TouchPoint band =
        player && player->trigger ? player->trigger->getTouchPoint(estPos) : TouchPoint::LOW;
    const auto tackle = SetUpRules::standTackle(y, estPos.y, right, band, Vector3::Dot(ballVel, right) > 0);
    engine::Ref<TacleBallAI> self(this);
    if (!tackle) {
        myTrans->setRotation(f0);
        invoke(
            "watch",
            [self] {
                // Only while the tackle is still his state.
                if (self && !self->_replaced && self->player && self->player->currentAI.get() == self.get())
                    StateUtil::install<WatchBallAI>(*self->player);
            },
            NO_TACKLE_DELAY);
        return;
    }
    if (tackle->faceMeetingPoint) StateUtil::face(*myTrans, y);
    _aniName = tackle->name;
    if (basePlayer) basePlayer->useBodyParts(true);
    // Should the clip's end never be heard (another request took the animator), he recovers anyway.
    auto done = fieldai::endOnce(
        *this, [this] { onDone(); },
        fieldai::aniLength(*this, _aniName) + fieldai::ANI_END_MARGIN + recoverTime, "the end of ", _aniName);
    // The normal end of the clip. The time limit given to done above includes the same recoverTime
    // plus a margin, so it is meant to fall later than this path.
    auto recover = [self, done] {
        if (self && !self->_replaced) self->invoke("onDone", done, self->recoverTime);
    };
    AniControler* ani = player ? player->ani.get() : nullptr;
    if (!ani || !ani->animator()) {
        recover();  // nothing to play: over at once
        return;
    }
    ani->play(_aniName);
    ToAniWithTransApply::create(myTrans.get(), ani->animator(), _aniName, StateNames::IDLE, recover);
}

void TacleBallAI::lateUpdate() {
    if (playerAct && ballTrans)
        playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(), 4);
}

void TacleBallAI::onDone() {
    // The end may be reported after another state took over; restoring then would throw that newer
    // state out.
    if (_replaced) return;
    if (basePlayer) basePlayer->useBodyParts(false);
    StateUtil::restore(*this);
}
