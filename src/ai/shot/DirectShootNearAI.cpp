#include "ai/shot/DirectShootNearAI.h"

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/UrgentShootAI.h"
#include "controls/AutoSetUrgentShootDataCommand.h"
#include "core/AniControler.h"
#include "core/PlayerAct.h"

void DirectShootNearAI::init() {
    if (ballTrans && player)
        AutoSetUrgentShootDataCommand().excute(player.get(), ballTrans->position(), engine::Vector3::forward);
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (player && player->ani) player->ani->play(SHOOT_ANI);
    strikeIfInReach(*this, ShootAction::NORMAL, SHOOT_ANI);
    startRoutine(recover());
}

engine::Routine DirectShootNearAI::recover() {
    co_await engine::seconds(0.5f);
    co_await NotPause();
    if (player && !_replaced) fieldai::install<PlayerRestoreAI>(*player);
}
