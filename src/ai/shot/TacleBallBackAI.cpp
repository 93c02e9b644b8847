#include "ai/shot/TacleBallBackAI.h"

#include "ai/shot/StateUtil.h"
#include "ai/shot/WatchBallAI.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/ApplyPosByAni.h"
#include "core/Ball.h"
#include "core/BasePlayer.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "engine/core/Ref.h"

void TacleBallBackAI::init() {
    BaseAI::init();
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (basePlayer) basePlayer->useBodyParts(true);
    if (myRig) myRig->setIsKinematic(true);
    const engine::Vector3 ballVel = ball ? ball->ballVel : engine::Vector3::zero;
    const char* name =
        engine::Vector3::Dot(myTrans->right(), ballVel) > 0 ? "TacleBall_Back_R" : "TacleBall_Back_L";
    engine::Ref<TacleBallBackAI> self(this);
    if (player && player->ani)
        player->ani->crossFadeInFixedTime(name, 0.15f, [self] {
            if (self && !self->_replaced) self->startRoutine(self->onAniDone());
        });
}

engine::Routine TacleBallBackAI::onAniDone() {
    if (player && player->ani) player->ani->play(StateNames::STAND);
    if (player && player->armatureTrans)
        ApplyPosByAni::instance()->apply(player->armatureTrans.get(), myTrans.get());
    co_await engine::nextFrame();
    if (_replaced || !player) co_return;
    WatchBallAI* watch = player->setAI<WatchBallAI>();
    watch->noDefendStand = true;
    watch->init();
}
