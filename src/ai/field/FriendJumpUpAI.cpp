/*
 * Turns a team-mate's jump into a header that the user aims. init() registers him in the session
 * as the waiting shooter and notes the shot count, which canTouchBall() later compares to tell
 * whether the kick has moved on. A touch goes through onHit(), which parks the ball at his head
 * and starts checkShootDataReady() to wait for the aim; a miss goes through onMiss(), which still
 * plays the header. setAIBack() then picks his next state by whether he holds the ball.
 */
#include "ai/field/FriendJumpUpAI.h"

#include <algorithm>

#include "ai/KickCommands.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/WatchBallAI.h"
#include "controls/Shoot.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

void FriendJumpUpAI::init() {
    // Set ahead of the base init(), so that anything it does with missDis already sees this value.
    missDis = 0.65f;
    PlayerJumpUpAI::init();
    if (KickSession* s = fieldai::session()) {
        s->waitToShootPlayer = myTrans;
        orgShootNum = s->shootedNum;
    }
    if (player && player->rootCollider) player->rootCollider->setEnabled(true);
}

void FriendJumpUpAI::update() {
    checkPaused();  // the keeper and the opponents are kept off him even while the kick is frozen
    if (_replaced) return;
    if (const ObjectsInScene* objects = ObjectsInScene::instance(); objects && objects->keeper)
        keepAwayFrom(*objects->keeper, false);
    if (const KickSession* s = fieldai::session()) {
        for (const auto& e : s->enemeys)
            if (e) keepAwayFrom(*e, true);
    }
}

void FriendJumpUpAI::onDestroy() {
    PlayerJumpUpAI::onDestroy();
    KickSession* s = fieldai::session();
    // Clears the entry only while it still names him; another jumper may have registered since.
    if (s && s->waitToShootPlayer && s->waitToShootPlayer.get() == myTrans.get())
        s->waitToShootPlayer.reset();
}

bool FriendJumpUpAI::canTouchBall() {
    const KickSession* s = fieldai::session();
    if (!s) return false;
    // A header that is itself the kick's first shot always connects.
    if (s->shootedNum == 0) return true;
    // If he jumped at shot count 1 and someone shoots meanwhile, the count becomes 2 and his touch
    // no longer counts.
    return s->shootedNum == orgShootNum && s->playing() && PlayerJumpUpAI::canTouchBall();
}

void FriendJumpUpAI::onHit() {
    PlayerJumpUpAI::onHit();
    setBallPos();
    KickSession* s = fieldai::session();
    if (!s) return;
    s->lastHitBallPlayer = gameObject();
    s->setHoldingBallTeamMate(gameObject());
    s->setLastBallVel(ball ? ball->ballVel : Vector3::zero);
    if (ballRig) {
        ballRig->setVelocity(Vector3::zero);
        ballRig->setAngularVelocity(Vector3::zero);
    }
    s->reset();
    if (!s->onRecieveBallHandler.empty()) s->onRecieveBallHandler.invoke();
    if (ballTrans) KickCommands::showGetBallEffect(ballTrans->position());
    // These flags are written after reset() and the handlers, so whatever those do to them, the
    // values here stand.
    s->usingHead = true;
    s->isFirstBallReady = true;
    startRoutine(checkShootDataReady());
}

engine::Routine FriendJumpUpAI::checkShootDataReady() {
    // The user aims the header; the kick waits for him.
    for (;;) {
        // The session is fetched again after each wait, since it may have gone between frames.
        const KickSession* s = fieldai::session();
        if (!s || _replaced) co_return;
        if (s->powerAndDirSelected && s->touchedBigBall) break;
        co_await engine::nextFrame();
    }
    const std::string aniName = getShootAniName();
    if (player && player->ani) player->ani->play(aniName);
    KickSession* s = fieldai::session();
    Shoot* shoot = ball ? ball->getComponent<Shoot>() : nullptr;
    if (s && s->dontCatchBall && ball) {
        ball->reset();
        if (shoot) shoot->onMissTouchBall();
    }
    if (shoot) shoot->realShoot(ShootAction::HEAD, aniName);
    if (KickSession* now = fieldai::session()) now->playShootingAni = false;
}

void FriendJumpUpAI::setBallPos() {
    if (!ballTrans || !ballRig) return;
    const Vector3 head = headPoint();
    const Vector3 b = ballTrans->position();
    if (ballForceOnTopOfHead) {
        // Blends 35% of the way from a point 0.6 m above the head to the ball, then enforces that
        // height as a minimum. With the head at 1.8 and the ball at 2.0 the blend gives 2.26,
        // which is raised to 2.4.
        Vector3 p = Vector3::Lerp(head + Vector3{0, 0.6f, 0}, b, 0.35f);
        p.y = std::max(p.y, head.y + 0.6f);
        ballRig->setPosition(p);
        return;
    }
    const Vector3 toBall = flat(b - myTrans->position());
    // A ball more than 120 degrees off his facing is behind him, so it is lifted above the head
    // instead of being pushed outwards.
    if (angle(flat(myTrans->forward()), toBall) > 120) {
        ballRig->setPosition(head + Vector3{0, 0.624f, 0});
        return;
    }
    if (b.y - head.y > 0.33f || toBall.magnitude() >= 0.6f) return;
    // Moves a ball that is too close out to 0.6 m from his axis and keeps its height: one 0.4 m
    // away shifts by 0.2 m.
    const Vector3 out = myTrans->position() + toBall.normalized() * 0.6f;
    ballRig->setPosition({out.x, b.y, out.z});
}

void FriendJumpUpAI::onMiss() {
    PlayerJumpUpAI::onMiss();
    KickSession* s = fieldai::session();
    if (!s || !ballTrans) return;
    s->shootDir = flat(GameConfig::doorPos - ballTrans->position());
    if (player && player->ani) player->ani->play(getShootAniName());
    s->isFirstBallReady = true;
}

void FriendJumpUpAI::setAIBack() {
    if (_replaced || !player) return;
    const KickSession* s = fieldai::session();
    if (s && fieldai::isPlayer(*this, s->HoldingBallTeamMate()))
        fieldai::install<WatchBallAI>(*player);
    else
        fieldai::install<PlayerRestoreAI>(*player);
}
