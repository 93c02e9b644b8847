/*
 * Handles the keeper's touch on the ball, with the choice between catch and parry made once in
 * init(). A catch runs ballGoWithHand(), which pins the ball to his hands, beside setGameLose(),
 * which waits for the clip to end and lets decideCatch() settle the kick. A parry changes the
 * ball's velocity and runs resumeFromUnHold(), which leads through handBack() to the next state.
 * Both waits end on finished() or after _playOutWait, and both branches share the choice between
 * jump and standing clips.
 */
#include "ai/keeper/KeeperHoldBallAI.h"

#include "ai/field/FieldAI.h"
#include "ai/keeper/KeeperRestoreAI.h"
#include "ai/keeper/KeeperSaveRules.h"
#include "ai/keeper/KeeperWatchBallAI.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/GoalNet.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "levelgen/DifficultyUtil.h"

using engine::Vector3;

namespace {

const std::string& currentState(const APlayer& player) {
    // A static empty string gives the returned reference something lasting to point at when there
    // is no animator.
    static const std::string none;
    const engine::Animator* a = player.ani ? player.ani->animator() : nullptr;
    return a ? a->currentStateName() : none;
}

float currentTime(const APlayer& player) {
    const engine::Animator* a = player.ani ? player.ani->animator() : nullptr;
    // 1 reads as played out, so without an animator finished() depends on the ground alone.
    return a ? a->currentNormalizedTime() : 1.0f;
}

}  // namespace

void KeeperHoldBallAI::init() {
    _startTime = passedTime();
    holdBallSpd = DifficultyUtil::keeperHoldBallSpd();
    holdBallSpdScale = engine::Random::Range(0.7f, 1.2f);
    if (!keeper || !ballRig) return;
    keeper->useUpAndDownBodyCollider(false);
    setAniBySpeed(false);
    keeper->useLegCollider(true);
    // Kept before a parry changes the ball, because update() takes its speed cap from this
    // incoming velocity.
    orgBallVel = ballVel();
    playHardContactSound(orgBallVel.magnitude());
    _canHold = checkCanHold();
    KickSession* s = session();
    if (_canHold) {
        // A kick already won is not marked as lost by a later catch.
        if (s && !s->isWin()) {
            s->setWillLose(true);
            s->holded = true;
        }
        _holded = true;
        _playOutWait = playOutWait();
        _cor = startRoutine(ballGoWithHand());
        startRoutine(turnBackAfterHoldBall());
        if (s && !s->isEnd) startRoutine(setGameLose());
    } else {
        parry();
        // Worked out after parry(), since the standing clip is picked from the ball's velocity and
        // parry() has just changed it.
        _playOutWait = playOutWait();
        startRoutine(resumeFromUnHold());
    }
    // Rising faster than 0.8 m/s counts as a jump even while still grounded. playOutWait() makes
    // the same test, and the two must agree or the time limit is measured on the wrong clip.
    if (!player->grounded || myRig->velocity().y > 0.8f)
        startRoutine(playJumpAni());
    else
        startRoutine(playStandAni());
}

bool KeeperHoldBallAI::checkCanHold() const {
    const KickSession* s = session();
    KeeperSaveRules::CatchFacts f;
    f.playing = s && s->playing();
    // Leaving here when no kick is in play also covers a null session, so the reads of s below
    // need no check.
    if (!f.playing) return false;
    const float now = engine::Time::time();
    f.won = s->isWin();
    f.ballPos = ballPos();
    f.ballVel = ballVel();
    f.sampledVel = ball ? ball->ballVel : f.ballVel;
    f.sinceShot = now - s->shootTime;
    f.playShootingAni = s->playShootingAni;
    f.sinceDoorHit = now - s->hitDoorTime;
    // A zero vector stands for no expected position, so the rules get a flag beside it.
    f.hasExpectedPos = expectedPos != Vector3::zero;
    f.expectedPos = expectedPos;
    f.keeperPos = myPos();
    f.holdPoint = holdPoint;
    f.holdBallSpd = holdBallSpd;
    f.holdBallSpdScale = holdBallSpdScale;
    return KeeperSaveRules::canHold(f);
}

void KeeperHoldBallAI::parry() {
    const bool top = holdPoint == TouchPoint::TOP;
    const bool low = holdPoint == TouchPoint::LOW;
    // The random ranges depend on the contact: a top touch draws 0.1 to 0.5 and 7 to 10, a low one
    // 5 to 10 and 0, a middle one gets 0 for both.
    const float r1 =
        top ? engine::Random::Range(0.1f, 0.5f) : (low ? engine::Random::Range(5.0f, 10.0f) : 0.0f);
    const float r2 = top ? engine::Random::Range(7.0f, 10.0f) : 0.0f;
    const KeeperSaveRules::Parry p =
        KeeperSaveRules::parry(ballVel(), holdPoint, myPos(), ballPos(), myRig->velocity(), r1, r2);
    if (p.lift > 0) ballRig->setPosition(ballPos() + Vector3{0, p.lift, 0});
    ballRig->setVelocity(p.vel);
    ballRig->setAngularVelocity(ballRig->angularVelocity() * 0.3f);
}

void KeeperHoldBallAI::update() {
    if (checkPaused() || !myRig) return;
    if (player->grounded) myRig->setVelocity(myRig->velocity() * 0.9f);
    // For 0.2 s after a parry the ball may not exceed 40% of its incoming speed, whatever it
    // bounces off: a 25 m/s shot is held to 10. Only the length is cut, the direction stays.
    if (!_canHold && ballRig && passedTime() - _startTime < 0.2f) {
        const float cap = 0.4f * orgBallVel.magnitude();
        const Vector3 v = ballVel();
        if (v.magnitude() > cap) ballRig->setVelocity(v.normalized() * cap);
    }
}

bool KeeperHoldBallAI::isHolding() const {
    return KeeperSaveRules::isHolding(currentState(*player), currentTime(*player));
}

bool KeeperHoldBallAI::finished() const {
    return player->grounded && currentTime(*player) >= 1;
}

float KeeperHoldBallAI::playOutWait() const {
    const bool airborne = !player->grounded || myRig->velocity().y > 0.8f;
    const float sampled = ball ? ball->ballVel.magnitude() : 0.0f;
    const char* last = airborne ? KeeperSaveRules::jumpGetUpAni(_canHold, flyAniName == "JumpUpFlyTop")
                                : KeeperSaveRules::standAni(_canHold, holdPoint, sampled, ballVel());
    // The 0.1 s is the lift-off wait in playJumpAni(). A jump is thus given that wait, the landing
    // wait, the get-up clip and the margin; a standing save only the clip and the margin.
    const float landing = airborne ? 0.1f + fieldai::LANDING_WAIT : 0.0f;
    return landing + fieldai::aniLength(*this, last) + fieldai::ANI_END_MARGIN;
}

engine::Routine KeeperHoldBallAI::ballGoWithHand() {
    // Has no end of its own: the ball is put back in the hands every frame of the hold, until
    // decideCatch() stops the routine through _cor.
    for (;;) {
        if (isHolding() && ballRig) {
            ballRig->setKinematic(true);
            ballRig->setVelocity(Vector3::zero);
            ballRig->setAngularVelocity(Vector3::zero);
            if (auto* c = ball->getComponent<engine::Collider>()) c->setEnabled(false);
            ballRig->setPosition(keeper->handsCenter());
        }
        co_await engine::nextFrame();
    }
}

engine::Routine KeeperHoldBallAI::turnBackAfterHoldBall() {
    while (!finished())
        co_await engine::nextFrame();
    // Turns him only when the ball is within 1.5 m of the goal line or past it, and he faces more
    // than 90 degrees away from the pitch.
    const bool nearLine = GameConfig::doorPos.z - ballPos().z <= 1.5f;
    if (!nearLine || Vector3::Angle(myTrans->forward(), Vector3::back) <= 90) co_return;
    const float t0 = passedTime();
    const engine::Quaternion facingPitch = engine::Quaternion::LookRotation(Vector3::back);
    while (passedTime() - t0 < 2) {
        co_await NotPause();
        // Each frame closes a share of the angle left, about a sixth at 60 frames per second, so
        // the turn starts fast and eases out.
        myTrans->setRotation(
            engine::Quaternion::Lerp(myTrans->rotation(), facingPitch, 10 * engine::Time::deltaTime()));
        co_await engine::nextFrame();
    }
}

engine::Routine KeeperHoldBallAI::setGameLose() {
    auto decide = fieldai::endOnce(
        *this, [this] { decideCatch(); }, _playOutWait, "the end of the catch");
    for (;;) {
        co_await NotPause();
        if (finished()) break;
        co_await engine::nextFrame();
    }
    decide();
}

void KeeperHoldBallAI::decideCatch() {
    KickSession* s = session();
    if (!s) return;
    const GoalNet* net = GoalNet::instance();
    const bool inGoal =
        net && net->leftTrans && net->rightTrans && net->topTrans &&
        KeeperSaveRules::carriedIntoGoal(ballPos(), GameConfig::doorPos.z, net->leftTrans->position().x,
                                         net->rightTrans->position().x, net->topTrans->position().y);
    if (inGoal) {
        // Holding the ball inside the goal makes the kick a win. His clip is over or timed out by
        // now, so resumeFromUnHold() mainly adds its short look at the ball before he moves on.
        s->setIsWin(true);
        startRoutine(resumeFromUnHold());
        // The routine must stop before the ball is released, or its next frame could make the ball
        // kinematic again and disable its collider.
        if (_cor) stopRoutine(_cor);
        releaseBall();
        return;
    }
    // If the kick was won in the meantime, the catch no longer counts and the result stands.
    if (s->isWin())
        s->holded = false;
    else
        s->setIsLose(true);
    myRig->setIsKinematic(true);
}

void KeeperHoldBallAI::releaseBall() const {
    if (!ball || !ballRig) return;
    if (auto* c = ball->getComponent<engine::Collider>()) c->setEnabled(true);
    ballRig->setKinematic(false);
}

engine::Routine KeeperHoldBallAI::resumeFromUnHold() {
    const float t0 = passedTime();
    // For the first 0.3 s his head follows the ball; only then does the wait for the end of the
    // clip begin.
    while (passedTime() - t0 < 0.3f) {
        co_await engine::endOfFrame();
        if (playerAct)
            playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballPos(), 4);
        co_await engine::nextFrame();
    }
    co_await NotPause();
    co_await engine::nextFrame();
    auto back = fieldai::endOnce(
        *this, [this] { startRoutine(handBack()); }, _playOutWait, "the end of the parry");
    for (;;) {
        co_await NotPause();
        if (finished()) break;
        co_await engine::nextFrame();
    }
    back();
}

engine::Routine KeeperHoldBallAI::handBack() {
    if (holdPoint != TouchPoint::LOW) co_await engine::seconds(0.03f);
    // Another state may have taken over during the wait, and setAI() here would push it out.
    if (_replaced) co_return;
    const Vector3 toBall = MatchHelper::getNoYVec(ballPos() - myPos());
    // Facing -z with the ball at (3, 0, -1) from him, the angle is about 72 degrees and he
    // recovers; at (3, 0, 1) it is about 108, behind him, and he watches it instead.
    if (Vector3::Angle(toBall, MatchHelper::getNoYVec(myTrans->forward())) <= 90)
        setAI<KeeperRestoreAI>()->init();
    else
        setAI<KeeperWatchBallAI>()->init();
}

engine::Routine KeeperHoldBallAI::playJumpAni() {
    const bool top = flyAniName == "JumpUpFlyTop";
    player->ani->play(KeeperSaveRules::jumpDropAni(_canHold, top));
    // Gives him time to leave the ground, else the landing clip could replace the drop clip at
    // once.
    co_await engine::seconds(0.1f);
    while (!player->grounded)
        co_await engine::nextFrame();
    co_await NotPause();
    player->ani->play(KeeperSaveRules::jumpGetUpAni(_canHold, top));
}

engine::Routine KeeperHoldBallAI::playStandAni() {
    const float sampled = ball ? ball->ballVel.magnitude() : 0.0f;
    player->ani->play(KeeperSaveRules::standAni(_canHold, holdPoint, sampled, ballVel()));
    co_await engine::seconds(0.2f);
    co_await NotPause();
}
