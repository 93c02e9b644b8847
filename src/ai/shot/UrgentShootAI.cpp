#include "ai/shot/UrgentShootAI.h"

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "controls/AutoSetUrgentShootDataCommand.h"
#include "controls/Shoot.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"

namespace {

constexpr float kReach = 1.5f;    // m along the ground
constexpr float kRecover = 0.5f;  // s after the strike

}  // namespace

bool strikeIfInReach(BaseAI& state, ShootAction action, const char* aniName) {
    if (!state.ball || !state.ballTrans || !state.myTrans) return false;
    if (fieldai::flat(state.ballTrans->position() - state.myTrans->position()).magnitude() > kReach)
        return false;
    Shoot* shoot = state.ball->getComponent<Shoot>();
    if (!shoot) return false;
    shoot->realShoot(action, aniName);
    if (KickSession* s = fieldai::session()) s->playShootingAni = false;
    return true;
}

void UrgentShootAI::init() {
    const engine::Vector3 d = fieldai::flat(targetPos - myTrans->position());
    if (d.sqrMagnitude() > 0) myTrans->setForward(d);
    if (ballTrans && player)
        AutoSetUrgentShootDataCommand().excute(player.get(), ballTrans->position(), engine::Vector3::forward);
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (player && player->ani) player->ani->play(SHOOT_ANI);
    startRoutine(strikeWhenDue());
}

engine::Routine UrgentShootAI::strikeWhenDue() {
    co_await NotPause();
    co_await engine::seconds(time);
    strikeIfInReach(*this, ShootAction::NORMAL, SHOOT_ANI);
    co_await engine::seconds(kRecover);
    co_await NotPause();
    if (player && !_replaced) fieldai::install<PlayerRestoreAI>(*player);
}
