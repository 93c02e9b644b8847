#include "ai/shot/TurnBackAI.h"

#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/FriendPlayerAI.h"
#include "ai/shot/DefendDribbleAI.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"

void TurnBackAI::init() {
    startRoutine(turn());
}

engine::Routine TurnBackAI::turn() {
    co_await NotPause();
    co_await engine::seconds(delay);
    co_await NotPause();
    const engine::Vector3 dir = fieldai::flat(turnDir);
    const bool right = engine::Vector3::Dot(dir, myTrans->right()) > 0;
    if (dir.sqrMagnitude() > 0) myTrans->setForward(dir);
    if (playerAct) playerAct->setAniControlBySpeed(false);
    fieldai::playThen(*this, right ? "TurnBack_R" : "TurnBack_L", [this] { handBack(); });
}

void TurnBackAI::handBack() {
    if (!player) return;
    if (player->isFriend()) {
        player->setAI<FriendPlayerAI>()->reactTimeMultiper = 0;
        player->currentAI->init();
        return;
    }
    const KickSession* s = fieldai::session();
    if (s && s->isDribble) {
        fieldai::install<DefendDribbleAI>(*player);
        return;
    }
    auto* next = player->setAI<EnemeyPlayerAI>();
    next->reactTimeMultiper = 0;
    next->init();
}
