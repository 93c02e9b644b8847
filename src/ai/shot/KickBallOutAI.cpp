#include "ai/shot/KickBallOutAI.h"

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

using engine::Vector3;

namespace {

constexpr float kReach = 1.5f;  // m from the player to the ball

}  // namespace

void KickBallOutAI::init() {
    if (myRig) {
        myRig->setVelocity(Vector3::zero);
        myRig->setIsKinematic(true);
    }
    if (playerAct) playerAct->setAniControlBySpeed(false);
    kickOut();
    fieldai::playThen(*this, KICK_ANI, [this] {
        if (myRig) myRig->setIsKinematic(false);
        if (player) fieldai::install<PlayerRestoreAI>(*player);
    });
}

void KickBallOutAI::kickOut() {
    KickSession* s = fieldai::session();
    if (!s || !ballRig || !ballTrans || !myTrans) return;
    if (fieldai::flat(ballTrans->position() - myTrans->position()).magnitude() > kReach) return;
    const Vector3 dir = fieldai::turned({0, 0, -1}, engine::Random::Range(-30.0f, 30.0f));
    ballRig->setKinematic(false);
    ballRig->setVelocity(dir * KICK_SPD + Vector3{0, KICK_UP, 0});
    if (ball) ball->setOnlyCollideGround(false);
    s->isKickBallOut = true;
    s->kickOutTime = engine::Time::time();
    s->lastHitBallPlayer = gameObject();
    if (!s->isWin()) s->setIsLose(true);
}
