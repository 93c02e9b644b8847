/*
 * The realShoot routine runs the whole shot: it picks and plays the animation, waits for the
 * contact time, schedules the ball's placement at the foot, waits for the player's control and
 * then strikes. The animation's end is handled apart from this, by a callback that starts
 * onShootAniDone. The session and the pass component are looked up again after the control wait,
 * as either may have gone by then.
 */
#include "ai/shot/RunShootAI.h"

#include "ai/KickCommands.h"
#include "ai/shot/StateUtil.h"
#include "controls/FakeMovingBall.h"
#include "controls/Shoot.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"

using engine::Vector3;

void RunShootAI::start() {
    // Replaces the shot base's first step: the contact routine starts at once, with no wait for input.
    BaseAI::start();  // NOLINT(bugprone-parent-virtual-call)
    beginState();
    startRoutine(realShoot());
    if (basePlayer) basePlayer->useLegCollider(false);
    needRestrainAngle = true;
}

bool RunShootAI::useRestrainAngle() const {
    if (!ballTrans || !myTrans) return false;
    const Vector3 toGoal = StateUtil::flat(GameConfig::doorPos - ballTrans->position());
    return Vector3::Angle(StateUtil::flat(myTrans->forward()), toGoal) <= RESTRAIN_ANGLE;
}

void RunShootAI::setShootAniName() {
    const Vector3 toGoal = StateUtil::flat(GameConfig::doorPos - ballTrans->position());
    const float a = Vector3::Angle(StateUtil::flat(myTrans->forward()), toGoal);
    // The sign of the dot product tells the side: positive means the goal lies to the right of the
    // starting facing. A goal dead ahead gives 0 and counts as not right.
    _shootAniName = StrikeRules::runShoot(a, Vector3::Dot(startRight, toGoal) > 0);
}

void RunShootAI::showShootAni() {
    if (playerAct) playerAct->setAniControlBySpeed(false);
    engine::Ref<RunShootAI> self(this);
    AniControler* ani = player ? player->ani.get() : nullptr;
    // With no animator there is no animation end to wait for, so the closing routine is started
    // directly.
    if (!ani || !ani->animator()) {
        startRoutine(onShootAniDone());
        return;
    }
    ani->play(_shootAniName, [self] {
        if (self && !self->_replaced) self->startRoutine(self->onShootAniDone());
    });
}

engine::Routine RunShootAI::realShoot() {
    if (!ballTrans) co_return;
    setShootAniName();
    showShootAni();
    co_await engine::seconds(getShootTime());
    if (_destroyed || _replaced) co_return;
    KickSession* s = KickSession::instance();
    if (!s) co_return;
    s->isFirstBallReady = true;
    onBallArriveFoot();
    FakeMovingBall* pass = ball ? ball->getComponent<FakeMovingBall>() : nullptr;
    // The pass velocity is read before the wait and kept, because it is needed after the pass
    // component may have vanished.
    const Vector3 passVel = pass ? pass->ballVel() : Vector3::zero;
    if (ball) ball->ballVel = passVel * 1.5f;
    co_await waitPlayerControlForAcceptBall();
    if (_destroyed || _replaced || !(s = KickSession::instance())) co_return;
    s->setLastBallVel(passVel);
    // The pass is ended before the strike, so it no longer drives the ball when the shot takes
    // over.
    if (pass = ball ? ball->getComponent<FakeMovingBall>() : nullptr; pass) pass->OnDone();
    strike();
}

void RunShootAI::onBallArriveFoot() {
    invoke(
        "setBallPos", [this] { setBallPos(); }, 0.01f);
}

// Builds a contact point off the boot, then moves it 30% of the way to the ball's present
// position, which softens the jump. With the point at height 0.1 and the ball at 0.2 the blend
// gives 0.13, which the floor lifts to 0.175.
void RunShootAI::setBallPos() {
    if (!ballRig || !ballTrans) return;
    const Vector3 toGoal = (GameConfig::doorPos - myTrans->position()).normalized();
    Vector3 point;
    if (useRestrainAngle()) {
        engine::Transform* foot = StateUtil::kickingShoe(basePlayer.get(), _shootAniName);
        if (!foot) return;
        point = foot->position() + toGoal * 0.45f;
    } else {
        engine::Transform* foot = StateUtil::shoe(basePlayer.get(), true);
        if (!foot) return;
        point = foot->position() + myTrans->forward() * 0.5f + toGoal * 0.15f;
    }
    Vector3 at = Vector3::LerpUnclamped(point, ballTrans->position(), 0.3f);
    at.y = engine::Mathf::Max(at.y, 0.175f);
    ballRig->setPosition(at);
    KickCommands::showGetBallEffect(ballTrans->position());
}
