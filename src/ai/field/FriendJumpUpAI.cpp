#include "ai/field/FriendJumpUpAI.h"

#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/StateUtil.h"
#include "controls/AutoSetUrgentShootDataCommand.h"
#include "controls/FakeMovingBall.h"
#include "controls/Shoot.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"

using engine::Vector3;

void FriendJumpUpAI::init() {
    if (myTrans) StateUtil::face(*myTrans, targetPos - myTrans->position());
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (myRig) myRig->setVelocity(Vector3::zero);
    if (player && player->ani) player->ani->play(ANI);
}

void FriendJumpUpAI::update() {
    if (checkPaused() || _replaced) return;
    if (!_headed && passedTime() >= time) header();
    if (_headed && passedTime() >= time + LINGER && player) player->setAI<PlayerRestoreAI>()->init();
}

void FriendJumpUpAI::header() {
    _headed = true;
    KickSession* session = KickSession::instance();
    if (!session || !ball || !player || !ballTrans) return;
    const Vector3 head = player->headTrans ? player->headTrans->position() : targetPos;
    if (Vector3::Distance(head, ballTrans->position()) > REACH) return;
    session->lastHitBallPlayer = gameObject();
    session->setHoldingBallTeamMate(gameObject());
    if (auto* pass = ball->getComponent<FakeMovingBall>()) pass->OnDone();
    ball->resetKinematic();
    AutoSetUrgentShootDataCommand().excute(player.get(), ballTrans->position(), Vector3::forward);
    if (Shoot* shoot = ball->getComponent<Shoot>()) shoot->realShoot(ShootAction::HEAD, ANI);
}
