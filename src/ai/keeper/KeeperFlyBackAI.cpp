/*
 * Runs one backward save from take-off to hand-over. init records the old speed and facing, turns
 * the body, picks the hand and passes a launch velocity to flyNow, which starts two routines side
 * by side. rot waits for the top of the flight and then tips him onto his back, while checkEnd
 * watches the same rigid body until it lies still and installs the next behaviour. The hand
 * contact runs apart from both and changes the ball once. The old speed and facing have to be read
 * before the body is turned and launched, since both are overwritten there.
 */
#include "ai/keeper/KeeperFlyBackAI.h"

#include "ai/keeper/KeeperDiveMath.h"
#include "ai/keeper/KeeperGetUpAI.h"
#include "ai/keeper/KeeperSadOnGroundAI.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using M = KeeperDiveMath;

void KeeperFlyBackAI::init() {
    if (!keeper || !ballRig) return;
    useFarHand = M::useFarHand(myPos(), targetPoint.pos, keeper->saveBackDetal2);
    initVel = myRig->velocity();
    initTransForward = myTrans->forward();
    keeper->useHandCollider(true);
    setAniBySpeed(false);
    initContraints();
    // A zero normal gives no direction, so he then keeps his present facing. The turn comes before
    // the mirroring and the launch, which both work from the turned transform.
    if (targetPoint.normal.sqrMagnitude() > 0) myTrans->setForward(targetPoint.normal);
    time = targetPoint.reachTime;
    targetPos = targetPoint.pos;
    const float scaleX = MatchHelper::getScale(targetPos, *myTrans);
    Vector3 scale = player->playerTrans->localScale();
    scale.x = scaleX;
    player->playerTrans->setLocalScale(scale);
    if (player->ani) player->ani->play(useFarHand ? "SaveBackFly2" : "SaveBackFly");
    Vector3 hand = useFarHand ? keeper->saveBackDetal2 : keeper->saveBackDetal;
    // The stored hand offset belongs to the unmirrored model, so a negative x scale flips its
    // sideways part: 0.3 becomes -0.3. Without this the launch would bring the wrong side to the
    // ball.
    if (scaleX < 0) hand.x = -hand.x;
    flyNow(time, M::backLaunchVelocity(myPos(), myTrans->rotation(), targetPos, hand, time));
    if (engine::Transform* model = player->playerTrans.get()) {
        const float turn = Vector3::Angle(initTransForward, myTrans->forward());
        // The body has already turned at once, so the model is set back to the old facing and
        // eased to the body's over time. The duration grows with the angle: a 90 degree turn gives
        // 0.4 x 90 / 180 = 0.2 s.
        if (initTransForward.sqrMagnitude() > 0)
            model->setRotation(Quaternion::LookRotation(initTransForward));
        _tween = engine::Tween::localRotate(model, Quaternion::identity, Mathf::Lerp(0, 0.4f, turn / 180));
    }
    listenToHands(keeper->keeperHands, [this](KeeperHand& h) { onHitBall(h); });
}

void KeeperFlyBackAI::initContraints() {
    myRig->setConstraints(engine::RigidbodyConstraints::FreezeRotationY);
}

void KeeperFlyBackAI::flyNow(float, Vector3 velocity) {
    const Vector3 v = M::backFlyVelocity(velocity, myTrans->forward(), initVel, myPos().z,
                                         GameConfig::doorPos.z, keeper->maxJumpSpd);
    // Spin left from the previous movement would tilt him while rising, so it is cleared before
    // rot adds its own.
    myRig->setAngularVelocity(Vector3::zero);
    myRig->setVelocity(v);
    startRoutine(rot());
    startRoutine(checkEnd());
    keeper->useShortRootCollider(true);
}

void KeeperFlyBackAI::onPause() {
    BaseKeeperAI::onPause();
    if (_tween) _tween->pause();
}

void KeeperFlyBackAI::onResume() {
    BaseKeeperAI::onResume();
    if (_tween) _tween->resume();
}

void KeeperFlyBackAI::onDestroy() {
    if (_tween) _tween->kill();
    // A tween killed halfway leaves the model turned against the body, so its local rotation is
    // reset before the next behaviour uses it.
    if (player && player->playerTrans) player->playerTrans->setLocalRotation(Quaternion::identity);
    if (keeper) keeper->useShortRootCollider(false);
    BaseKeeperAI::onDestroy();
}

engine::Routine KeeperFlyBackAI::rot() {
    for (;;) {
        // He stays as launched while rising; the backward tip starts once the vertical speed is
        // zero or less, and not during a pause.
        if (!_paused && myRig->velocity().y <= 0) break;
        co_await engine::nextFrame();
    }
    startRoutine(startRotBack());
    co_await engine::nextFrame();
    if (player->ani) player->ani->crossFade(useFarHand ? "SaveBackDrop2" : "SaveBackDrop", 0.5f);
}

engine::Routine KeeperFlyBackAI::startRotBack() {
    myRig->setAngularVelocity(Vector3::zero);
    const float t = passedTime();
    // Turning about his negative right axis carries the head backward. The axis is taken once
    // here, so later tilting does not change it.
    const Vector3 spin = -myTrans->right() * 2.25f;
    while (Vector3::Dot(myTrans->up(), Vector3::up) > 0 && passedTime() - t <= 0.3f) {
        // The spin grows evenly to 2.25 rad/s over 0.3 s, for example 1.125 rad/s after 0.15 s. If
        // he is not yet level by then, the last spin stays on the body and the loop below stops
        // it.
        myRig->setAngularVelocity(spin * Mathf::Min((passedTime() - t) / 0.3f, 1.0f));
        co_await engine::nextFrame();
    }
    for (;;) {
        if (Vector3::Dot(myTrans->up(), Vector3::up) <= 0) {
            myRig->setAngularVelocity(Vector3::zero);
            // Once his up axis is level or lower, each frame takes a tenth off the velocity, which
            // brings the slide to the near standstill checkEnd waits for. This loop has no exit of
            // its own.
            myRig->setVelocity(myRig->velocity() * 0.9f);
        }
        co_await engine::nextFrame();
    }
}

engine::Routine KeeperFlyBackAI::checkEnd() {
    const float t0 = passedTime();
    for (;;) {
        // Paused, the check waits the pause out: he never stays down for the rest of the kick.
        co_await NotPause();
        // Zero when his up axis is horizontal and 90 when he stands, so 80 degrees from the
        // vertical gives 10.
        const float a = Mathf::Abs(90 - Vector3::Angle(Vector3::up, myTrans->up()));
        const float elapsed = passedTime() - t0;
        // The limit widens from 2 to 15 degrees after 2 s, so that a body resting slightly tilted
        // can still finish.
        const bool lying = a < 2 || (a < 15 && elapsed > 2);
        const bool settled = elapsed >= 1 && lying && player->grounded &&
                             myRig->angularVelocity().sqrMagnitude() < 0.1f &&
                             myRig->velocity().sqrMagnitude() < 0.1f;
        // A body that stopped turning while still over 15 degrees off would never count as lying,
        // so its pitch is eased toward -90, flat on the back. At a frame of 0.02 s it covers 2 %
        // of the remaining angle.
        if (elapsed > 0.5f && a > 15 && myRig->angularVelocity().sqrMagnitude() <= 0.1f) {
            const Vector3 e = myTrans->eulerAngles();
            myTrans->setEulerAngles({Mathf::LerpAngle(e.x, -90, engine::Time::deltaTime()), e.y, e.z});
        }
        if (settled) break;
        co_await engine::nextFrame();
    }
    const KickSession* s = session();
    // The result is taken before the 0.3 s rest, so a change during the rest does not alter which
    // behaviour follows.
    const bool won = s && s->isWin();
    co_await engine::seconds(0.3f);
    if (won) {
        setAI<KeeperSadOnGroundAI>()->init();
    } else {
        auto* next = setAI<KeeperGetUpAI>();
        next->flyAniName = "SaveBackFly";
        next->init();
    }
}

void KeeperFlyBackAI::onHitBall(KeeperHand&) {
    // The first touch alone turns the ball; later contacts of either hand would tip it again.
    if (_hitted || !ballRig || !ball) return;
    ballRig->setVelocity(M::tipBall(ballVel(), ball->ballVel));
    _hitted = true;
}
