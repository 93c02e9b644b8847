/*
 * Slows the keeper down on the ground and then chooses what he does next. dcc() brakes him and
 * branches: a reaction for a decided kick, KeeperAI at once when reactNow() holds, otherwise
 * setToKeeperAI(), which turns him to the ball and tries checkUrgentSave() between frames. A
 * handover is setAI(), then the new AI's fields such as reactScale or targetPoint, then init(),
 * and the running routine ends right after it.
 */
#include "ai/keeper/KeeperRestoreAI.h"

#include "ai/keeper/KeeperAI.h"
#include "ai/keeper/KeeperAIWhenGoal.h"
#include "ai/keeper/KeeperAIWhenLose.h"
#include "ai/keeper/KeeperUrgentSaveAI.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/MovePredict.h"

using engine::Vector3;

void KeeperRestoreAI::init() {
    setAniBySpeed(true);
    if (playerAct) playerAct->Reset();
    Vector3 p = myPos();
    p.y = 0;
    myTrans->setPosition(p);
    if (keeper) keeper->useBodyParts(false);
    startRoutine(dcc());
}

void KeeperRestoreAI::onReplace() {
    BaseKeeperAI::onReplace();
    if (playerAct) playerAct->setLookAtTarget(nullptr);
}

engine::Routine KeeperRestoreAI::dcc() {
    // Leaves one frame before grounded and the velocity are first read.
    co_await engine::nextFrame();
    for (;;) {
        const bool grounded = player->grounded;
        // The 0.3 is a squared speed, about 0.55 m/s. Braking by 5 % a frame takes a keeper
        // sliding at 3 m/s below it in 34 frames; in the air he is not braked.
        if (grounded && myRig->velocity().sqrMagnitude() <= 0.3f) {
            myRig->setVelocity(Vector3::zero);
            const KickSession* s = session();
            if (s && s->isLose()) {
                setAI<KeeperAIWhenLose>()->init();
            } else if (s && s->isWin()) {
                setAI<KeeperAIWhenGoal>()->init();
            } else if (reactNow()) {
                auto* home = setAI<KeeperAI>();
                home->reactScale = 0;
                home->init();
            } else {
                startRoutine(setToKeeperAI());
            }
            co_return;
        }
        if (grounded) myRig->setVelocity(myRig->velocity() * 0.95f);
        co_await engine::nextFrame();
    }
}

bool KeeperRestoreAI::reactNow() const {
    const KickSession* s = session();
    if (!s || s->isAcceptingBall || s->isDribble || s->isEnemeyDribble || s->shootedNum <= 0) return false;
    const Vector3 b = ballPos();
    if (!MatchHelper::isInPenaltyArea(b)) return false;
    // z grows towards the goal, so this ball is behind him and its distance no longer matters.
    if (b.z > myPos().z) return true;
    return MatchHelper::getNoYVec(b - myPos()).magnitude() <= 6.5f;
}

engine::Routine KeeperRestoreAI::setToKeeperAI() {
    co_await engine::nextFrame();
    const Vector3 me = myPos();
    const Vector3 b = ballPos();
    // Judged once, before he turns: a ball that comes near during the turn does not make him
    // urgent afterwards.
    const bool urgent = b.z >= me.z || MatchHelper::getNoYVec(b - me).magnitude() <= 4;
    const float t0 = passedTime();
    for (;;) {
        const Vector3 toBall = MatchHelper::getNoYVec(ballPos() - myPos());
        // Both must hold, so a keeper who already faces the ball still watches it for 0.3 s before
        // he goes home.
        if (Vector3::Angle(toBall, MatchHelper::getNoYVec(myTrans->forward())) <= 10 &&
            passedTime() - t0 > 0.3f) {
            auto* home = setAI<KeeperAI>();
            if (urgent) home->reactScale = 0;
            home->init();
            co_return;
        }
        if (playerAct) {
            playerAct->setLookAtTarget(ballTrans.get());
            // The look turns his body only once his head is past its limit, short of the facing he waits for:
            // he turns it himself.
            playerAct->turnTo(myTrans.get(), ballPos(), playerAct->turnSpdRatio);
        }
        co_await engine::nextFrame();
        co_await NotPause();
        if (checkUrgentSave()) co_return;
    }
}

bool KeeperRestoreAI::checkUrgentSave() {
    if (!ballRig || !predict || !keeper || !MatchHelper::isBallInDangerTrigger(*ballTrans, *ballRig))
        return false;
    const Vector3 p = predict->estPosOfdot5;
    const Vector3 me = myPos();
    // The predicted point must be at or past the goal line and no higher than 2.5 times
    // keeperTall, while the ball itself is still on the field side of him.
    if (p.z < GameConfig::doorPos.z || p.y > 2.5f * keeper->keeperTall || ballPos().z >= me.z) return false;
    if (Vector3::Angle(myTrans->forward(), Vector3::back) > 90 || ballVel().magnitude() <= 5) return false;
    if ((ballPos() - me).magnitude() > 6) return false;
    BallDropPoint point;
    point.pos = p;
    // Matches the prediction used above, which is taken as the ball's place half a second from
    // now.
    point.reachTime = 0.5f;
    auto* save = setAI<KeeperUrgentSaveAI>();
    save->targetPoint = point;
    save->init();
    return true;
}
