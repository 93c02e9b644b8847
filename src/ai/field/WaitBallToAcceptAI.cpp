/*
 * Stages a pass for the striker and then hands his body on. The start step seeds randomer, draws a
 * target height, a lane and a height type, launches the fake ball and starts the arrive routine,
 * which waits out the flight and calls onHitBall. That gives the body to DribbleAI or
 * AcceptBallAI. The draws share one source, so their order is part of the result: one added or
 * moved changes the pass that a given ball spot produces.
 */
#include "ai/field/WaitBallToAcceptAI.h"

#include <cmath>
#include <vector>

#include "ai/field/AcceptBallAI.h"
#include "ai/field/FieldAI.h"
#include "ai/shot/DribbleAI.h"
#include "controls/DribbleUtil.h"
#include "controls/FakeMovingBall.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallTrigger.h"
#include "core/GameConfig.h"
#include "core/KickLevelData.h"
#include "core/KickReferee.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "core/PlayerAct.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

bool PassLanes::laneClear(Vector3 ball, Vector3 dir, float dis, const BaseAI& striker) {
    const Vector3 end = ball + dir * dis;
    if (end.z > GameConfig::doorPos.z || KickReferee::isBallOutOfCamera(end, 0)) return false;
    const KickSession* s = fieldai::session();
    // Without a session there are no player lists to test, so the two bounds checks alone decide.
    if (!s) return true;
    auto blocks = [&](const engine::Ref<engine::GameObject>& go) {
        if (!go || go.get() == striker.gameObject()) return false;
        const Vector3 d = flat(go->transform()->position() - ball);
        // A player 10 m from the ball and 15 degrees off the lane blocks it; at 25 degrees, or at
        // 16 m, he does not. The reach is longer than the default 10 m pass, so someone standing
        // behind its starting point blocks too.
        return d.magnitude() <= WaitBallToAcceptAI::LANE_CLEAR_DIS &&
               angle(d, dir) < WaitBallToAcceptAI::LANE_CLEAR_ANGLE;
    };
    // The opponents and the keeper, and the team-mates but the striker himself.
    for (const auto& go : s->enemeysAndKeeper)
        if (blocks(go)) return false;
    for (const auto& go : s->teamMates)
        if (blocks(go)) return false;
    return true;
}

void WaitBallToAcceptAI::start() {
    BaseAI::start();
    KickSession* s = fieldai::session();
    if (!s || !ballTrans || !ballRig || !player) return;
    const Vector3 b = ballTrans->position();
    // The seed is the sum of the ball's absolute coordinates, so the same spot repeats the same
    // draws. It has to be set before getBallTargetPos and getBallMoveDir, which read randomer
    // without a check.
    randomer.emplace(std::fabs(b.x) + std::fabs(b.y) + std::fabs(b.z));
    s->isPlayingAni = true;
    myTrans->setPosition({b.x, 0, b.z});
    _startTime = engine::Time::time();
    ballComeTime = getBallComeTime();
    const Vector3 target = getBallTargetPos();
    const Vector3 dir = getBallMoveDir();
    const float dis = getBallMoveDis();
    // The target shares the ball's x and z, where he has just been placed, so this comes out as
    // the flat dir times dis: 10 m toward the pass's start.
    playerDir = flat(target + dir * dis - myTrans->position());

    FakeMovingBall* fake = FakeMovingBall::launch(
        *ball->gameObject(),
        {.targetPos = target, .time = ballComeTime, .moveDir = dir, .yType = getBallYType(), .dis = dis});
    fakeBall = fake;

    if (flat(dir).sqrMagnitude() > 0) myTrans->setForward(flat(dir));
    s->isFirstBallReady = false;
    const TouchPoint tp = player->trigger ? player->trigger->getTouchPoint(target) : TouchPoint::LOW;
    // The high reception needs both a computed ball height and a target that his trigger grades as
    // TOP or HIGH.
    isAcceptHighBall =
        fake->yType == FakeMovingBall::USE_CAL_Y && (tp == TouchPoint::TOP || tp == TouchPoint::HIGH);
    if (player->ani) player->ani->play(isAcceptHighBall ? "WaitBallHigh" : "WaitBall");
    if (playerAct) playerAct->setAniControlBySpeed(false);
    startRoutine(arrive());
    s->setPlaying(true);
}

void WaitBallToAcceptAI::update() {
    if (playerAct && ballTrans)
        playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(), 3,
                          true);
}

int WaitBallToAcceptAI::getBallYType() {
    // The upper bound is exclusive, as the index draw in getBallMoveDir relies on, so this gives 0
    // or 1.
    return randomer ? randomer->Range(0, 2) : 0;
}

float WaitBallToAcceptAI::getRunSpd() {
    return player ? player->maxSpd : 0.0f;
}

Vector3 WaitBallToAcceptAI::getBallTargetPos() {
    const Vector3 b = ballTrans->position();
    return {b.x, randomer->Range(0.2f, 1.5f), b.z};
}

// Fans 16 directions over 120 degrees around the line to the goal, 8 degrees apart. For a ball
// with positive x they run from -90 to 30, otherwise, or without level data, from -30 to 90.
Vector3 WaitBallToAcceptAI::getBallMoveDir() {
    const Vector3 b = ballTrans->position();
    const Vector3 door = doorTrans ? doorTrans->position() : GameConfig::doorPos;
    const Vector3 g = flat(door - b).normalized();
    const KickLevelData* d = fieldai::levelData();
    const bool right = d && d->ballPos.x > 0;
    std::vector<Vector3> all;
    std::vector<Vector3> free;
    for (int i = 0; i < LANES; ++i) {
        const float t = static_cast<float>(i) / (LANES - 1);
        const Vector3 p =
            fieldai::turned(g, right ? engine::Mathf::Lerp(-90, 30, t) : engine::Mathf::Lerp(-30, 90, t));
        all.push_back(p);
        if (PassLanes::laneClear(b, p, getBallMoveDis(), *this)) free.push_back(p);
    }
    // When no lane is clear the draw is made from the whole fan, so the list is never empty and
    // the index stays valid.
    const std::vector<Vector3>& from = free.empty() ? all : free;
    return from[randomer->Range(0, static_cast<int>(from.size()))];
}

engine::Routine WaitBallToAcceptAI::arrive() {
    // Wakes 0.05 s before the ball is due, after 0.95 s for the default 1 s flight; the floor at
    // zero covers shorter flights.
    co_await engine::seconds(std::max(0.0f, ballComeTime - 0.05f));
    onHitBall();
}

bool WaitBallToAcceptAI::checkCanDribble() {
    return player && DribbleUtil::canDribble(*player) && DribbleUtil::needDribble(*player);
}

void WaitBallToAcceptAI::onHitBall() {
    KickSession* s = fieldai::session();
    // Another state may have taken the body during the wait; then the ball and the session are
    // left alone.
    if (_replaced || !player || !s) return;
    s->lastHitBallPlayer = gameObject();
    s->setHoldingBallTeamMate(gameObject());
    if (ballRig) ballRig->setVelocity(Vector3::zero);
    FakeMovingBall* fake = fakeBall.get();
    if (checkCanDribble()) {
        if (playerAct) playerAct->Reset();
        auto* d = player->setAI<DribbleAI>();
        d->firstDribbleDir = myTrans->forward();
        d->isFromAcceptBall = true;
        d->init();
    } else {
        if (ball) ball->resetKinematic();
        // The real ball takes over the fake one's velocity, replacing the zero set above, so the
        // reception meets a moving ball while a dribble starts from a still one.
        if (ballRig && fake) ballRig->setVelocity(fake->ballVel());
        auto* a = player->setAI<AcceptBallAI>();
        a->forceUseHighAcceptAni = isAcceptHighBall;
        a->init();
    }
    // Finished last, because ballVel is read from it above.
    if (fake) fake->OnDone();
}
