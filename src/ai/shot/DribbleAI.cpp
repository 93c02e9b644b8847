#include "ai/shot/DribbleAI.h"

#include "controls/DribbleUtil.h"
#include "controls/FakeDribblingBall.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/PlayerMove.h"
#include "core/StateNames.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using engine::Vector3;

void DribbleAI::registerStarter() {
    DribbleAIKind::setStarter([](APlayer& holder, const DribbleStart& start) {
        DribbleAI* ai = holder.setAI<DribbleAI>();
        ai->firstDribbleDir = start.firstDribbleDir;
        ai->forceDribbleDir = start.forceDribbleDir;
        ai->isFromRunToBall = start.isFromRunToBall;
        ai->init();
    });
}

void DribbleAI::init() {
    KickSession* session = KickSession::instance();
    if (session && player && player->isFriend()) session->isDribble = true;
    Ball* matchBall = Ball::instance();
    if (matchBall) matchBall->setOnlyCollideGround(true);
    if (player && player->ani) player->ani->play(StateNames::RUN);
    Vector3 dir = forceDribbleDir;
    if (dir.normalized() == Vector3::zero && player)
        dir = DribbleUtil::getDribbleDir(*player, firstDribbleDir);
    // Out of a reception the first touch goes at half the dribble speed.
    touch(dir, isFromAcceptBall ? duration * 2 : duration);
}

void DribbleAI::touch(Vector3 dir, float time) {
    Ball* matchBall = Ball::instance();
    if (!matchBall) return;
    dribbleDir = Vector3{dir.x, 0, dir.z}.normalized();
    targetBallPos = matchBall->transform()->position() + dribbleDir * GameConfig::dribbleDis;
    auto* fake = matchBall->gameObject()->addComponent<FakeDribblingBall>();
    fake->targetPos = targetBallPos;
    fake->time = time;
    _touch = fake;
    _touchStart = engine::Time::time();
    _touchTime = time;
    ++_dribbledNum;
}

void DribbleAI::update() {
    if (_touchTime > 0)
        dribbleProgress = engine::Mathf::Clamp01((engine::Time::time() - _touchStart) / _touchTime);
    if (!moveComp || !player) return;
    const float speed = maxSpd > 0 ? maxSpd : player->maxSpd;
    moveComp->moveUpdate(targetBallPos, speed, 0.5f);
}
