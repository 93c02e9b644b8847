/*
 * Plays a backward hook to the side the ball is moving towards, with the body held kinematic. When
 * the clip ends, or its time limit passes, onAniDone() puts him in the stand pose, applies the
 * armature's position to the body and hands over to WatchBallAI one frame later.
 */
#include "ai/shot/TacleBallBackAI.h"

#include <string>

#include "ai/field/FieldAI.h"
#include "ai/shot/StateUtil.h"
#include "ai/shot/WatchBallAI.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/ApplyPosByAni.h"
#include "core/Ball.h"
#include "core/BasePlayer.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"

namespace {

constexpr float kFade = 0.15f;  // s into the hook

}  // namespace

void TacleBallBackAI::init() {
    BaseAI::init();
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (basePlayer) basePlayer->useBodyParts(true);
    if (myRig) myRig->setIsKinematic(true);
    const engine::Vector3 ballVel = ball ? ball->ballVel : engine::Vector3::zero;
    // A ball moving towards his right gives a positive dot product and the right hook. A resting
    // or absent ball gives 0 and so the left one.
    const char* name =
        engine::Vector3::Dot(myTrans->right(), ballVel) > 0 ? "TacleBall_Back_R" : "TacleBall_Back_L";
    // Should the clip's end never be heard (another request took the animator), he recovers anyway.
    auto done = fieldai::endOnce(
        *this, [this] { startRoutine(onAniDone()); },
        fieldai::aniLength(*this, name) + kFade + fieldai::ANI_END_MARGIN, "the end of ", name);
    AniControler* ani = player ? player->ani.get() : nullptr;
    if (!ani || !ani->animator()) {
        invoke("onAniDone", done, 0);  // nothing to play: over at once
        return;
    }
    ani->crossFadeInFixedTime(name, kFade, done);
}

engine::Routine TacleBallBackAI::onAniDone() {
    if (player && player->ani) player->ani->play(StateNames::STAND);
    if (player && player->armatureTrans)
        ApplyPosByAni::instance()->apply(player->armatureTrans.get(), myTrans.get());
    co_await engine::nextFrame();
    // Another state may have taken the player during the frame just waited.
    if (_replaced || !player) co_return;
    // setAI and init are called separately here because StateUtil::install would run init() before
    // noDefendStand could be set.
    WatchBallAI* watch = player->setAI<WatchBallAI>();
    watch->noDefendStand = true;
    watch->init();
}
