// KeeperFlyHorAI after the launch: the roll, the fall, the landing, the ball's contacts and the hand-over.
#include "ai/keeper/KeeperDiveMath.h"
#include "ai/keeper/KeeperFlyHorAI.h"
#include "ai/keeper/KeeperGetUpAI.h"
#include "ai/keeper/KeeperHoldBallAI.h"
#include "ai/keeper/KeeperPressBallAI.h"
#include "ai/keeper/KeeperRestoreAI.h"
#include "ai/keeper/KeeperSadOnGroundAI.h"
#include "ai/keeper/KeeperUrgentSaveAI.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/MatchHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using M = KeeperDiveMath;

namespace {

// Added to the downward speed while falling, on top of normal gravity, so he comes down at about
// 14.7 m/s² instead of 9.81.
constexpr float kHalfG = M::HALF_G;

}  // namespace

// Folds the 0 to 360 Euler angle into a signed one, so 350 reads as -10 and the size of the roll
// can be compared directly for both sides.
float KeeperFlyHorAI::rollAngle() const {
    return Mathf::DeltaAngle(0, myTrans->eulerAngles().z);
}

float KeeperFlyHorAI::lyingAngle() const {
    return Mathf::Abs(Vector3::Angle(Vector3::up, myTrans->up()) - 90);
}

// Passes the roll from the tween to the physics: the spin carries on at flyRotSpd, and four
// routines then share the body. They limit the roll, change the animation, lengthen the capsule
// and wait for the landing. The tween pointer is cleared so that a later pause or destroy does not
// touch a finished tween.
void KeeperFlyHorAI::onRollComplete() {
    myRig->setAngularVelocity(flyRotSpd);
    _reachedTargetPoint = true;
    _rotTween.reset();
    startRoutine(restrictFlyRot(flyRotSpd.magnitude()));
    startRoutine(playDropAni());
    startRoutine(cancelShortCollider());
    startRoutine(checkHitGround());
}

// Each frame adds the extra fall and lets restrictRoll correct the spin until it reports the roll
// as over, which starts checkFlyHorEnd. The floor for the spin is 95 % of the one handed over, so
// 4 rad/s gives 3.8.
engine::Routine KeeperFlyHorAI::restrictFlyRot(float minSpin) {
    co_await engine::nextFrame();
    co_await NotPause();
    minSpin *= 0.95f;
    co_await engine::nextFrame();
    const bool low = targetPos.y <= M::LOW_BALL;
    for (;;) {
        co_await NotPause();
        const float dt = engine::Time::deltaTime();
        Vector3 v = myRig->velocity();
        if (!player->grounded && v.y <= 0) {
            v.y += -kHalfG * dt;
            myRig->setVelocity(v);
        }
        const M::RollStep step = M::restrictRoll(rollAngle(), myRig->angularVelocity(), dt, low, minSpin);
        if (step.set) myRig->setAngularVelocity(step.w);
        const Vector3 e = myTrans->eulerAngles();
        // Any pitch would tip him out of the dive's plane, so x is held at 0 while y and z stay as
        // they are.
        if (e.x != 0) myTrans->setEulerAngles({0, e.y, e.z});
        if (step.end) {
            startRoutine(checkFlyHorEnd());
            co_return;
        }
        co_await engine::nextFrame();
    }
}

// Most poses fade into the fall as soon as the roll is done, with a fade chosen by the roll angle.
// The top save keeps its stretched pose longer, until the computed drop time is under 0.3 s or his
// origin is below 0.4 m.
engine::Routine KeeperFlyHorAI::playDropAni() {
    co_await engine::nextFrame();
    const float z0 = rollAngle();
    if (flyAniName != "SaveTopFly") {
        co_await NotPause();
        player->ani->crossFadeInFixedTime(dropAniName, M::dropFade(z0));
        co_return;
    }
    for (;;) {
        const Vector3 p = myPos();
        const float t = MatchHelper::getDropTime(0.15f, p, myRig->velocity(), -9.81f, true);
        if (t < 0.3f || p.y < 0.4f) break;
        co_await engine::nextFrame();
    }
    co_await NotPause();
    player->ani->crossFadeInFixedTime(dropAniName, 0.1f);
}

engine::Routine KeeperFlyHorAI::cancelShortCollider() {
    co_await engine::nextFrame();
    for (;;) {
        // The full capsule returns when he is falling and has rolled past 50 degrees; on a more
        // upright body it would reach further down and could meet the ground early.
        if (myRig->velocity().y <= 0 && Mathf::Abs(rollAngle()) > 50) {
            keeper->useShortRootCollider(false);
            co_return;
        }
        co_await engine::nextFrame();
    }
}

// Waits for three things together: a ground contact noted by onCollisionEnter, no more downward
// speed, and a body at least 80 degrees from upright. A foot or knee touching first therefore does
// not start the slide.
engine::Routine KeeperFlyHorAI::checkHitGround() {
    for (;;) {
        const Vector3 v = myRig->velocity();
        if (v.y >= 0 && _hittedGround && Vector3::Angle(myTrans->up(), Vector3::up) >= 80) {
            myRig->setAngularVelocity(Vector3::zero);
            const bool top = flyAniName == "SaveTopFly";
            // Measured before groundSlide replaces the velocity, because the choice of animation
            // depends on the speed he landed with.
            const float slide = MatchHelper::getNoYVec(v).magnitude();
            myRig->setVelocity(M::groundSlide(v, _flyVel, top));
            if (slide >= 0.2f || top || flyAniName == "SaveHighFly")
                playHitGroundAni();
            else
                _hitGroundAniPlayed = true;
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void KeeperFlyHorAI::playHitGroundAni() {
    const char* ani = M::hitGroundAni(flyAniName);
    // With no animation to play no callback would come, so the flag is set directly and the end
    // check is not held up.
    if (!ani || !player->ani) {
        _hitGroundAniPlayed = true;
        return;
    }
    engine::Ref<KeeperFlyHorAI> self(this);
    player->ani->play(ani, [self] {
        if (self) self->_hitGroundAniPlayed = true;
    });
}

void KeeperFlyHorAI::onCollisionEnter(const engine::Collision& collision) {
    if (_hittedGround || collision.contacts.empty()) return;
    const engine::Collider* other = collision.contacts.front().otherCollider.get();
    if (!other || other->gameObject()->layer() != Layers::getLayerMask(Layers::GROUND)) return;
    const float tilt = Vector3::Angle(myTrans->up(), Vector3::up);
    // Near upright the contact is with his feet, as at take-off, and does not count as a landing.
    if (tilt <= 30) return;
    _hittedGround = true;
    // He has met the ground before the roll's tween finished and is still under 65 degrees, so a
    // quarter more spin helps him over: 4 rad/s becomes 5.
    if (_needRotate && tilt < 65 && !_reachedTargetPoint) myRig->setAngularVelocity(flyRotSpd * 1.25f);
}

// Waits until he lies on his side with the impact played, then hands over to the sad pose, the
// press or the get-up. The allowed angle widens with time, so a body that does not come to rest
// exactly level still finishes.
engine::Routine KeeperFlyHorAI::checkFlyHorEnd() {
    const float t0 = passedTime();
    co_await engine::nextFrame();
    for (;;) {
        co_await NotPause();
        const Vector3 e = myTrans->eulerAngles();
        if (e.x != 0) myTrans->setEulerAngles({0, e.y, e.z});
        const float a = lyingAngle();
        const float elapsed = passedTime() - t0;
        // Stands in for a missing impact. If no ground contact was noted, 0.15 s near level is
        // enough; if one was but its animation has not ended, the wait stops after 2 s.
        if (a < 10 && ((!_hittedGround && elapsed >= 0.15f) || elapsed >= 2)) _hitGroundAniPlayed = true;
        if (elapsed > 0.5f && a >= 2 && myRig->angularVelocity().sqrMagnitude() <= 0.1f) {
            // Builds the up axis of a body lying exactly on its side. With a normal of (0, 0, -1)
            // it is (1, 0, 0), or (-1, 0, 0) when mirrored, so he is eased down on the side he
            // dived to and not rolled across.
            const Vector3 u = Vector3::Cross(mirrored() ? Vector3::up : Vector3::down, targetPoint.normal);
            if (u.sqrMagnitude() > 0)
                myTrans->setRotation(Quaternion::Lerp(myTrans->rotation(),
                                                      Quaternion::LookRotation(myTrans->forward(), u),
                                                      engine::Time::deltaTime() * 1.5f));
        }
        // Normally within 3 degrees; after 1 s anything under 20 will do.
        if (_hitGroundAniPlayed && player->grounded && (a <= 3 || (a < 20 && elapsed > 1))) break;
        co_await engine::nextFrame();
    }
    const KickSession* s = session();
    const bool won = s && s->isWin();
    // Goal and press are both decided before the short wait, so the next behaviour follows from
    // the ball's state as he settled.
    const bool press = !won && checkCanPressBall();
    co_await engine::seconds(0.05f);
    co_await NotPause();
    if (won) {
        auto* sad = setAI<KeeperSadOnGroundAI>();
        sad->flyAniName = flyAniName;
        sad->init();
    } else if (press) {
        auto* next = setAI<KeeperPressBallAI>();
        next->flyAniName = flyAniName;
        next->init();
    } else {
        auto* next = setAI<KeeperGetUpAI>();
        next->flyAniName = flyAniName;
        next->init();
    }
}

bool KeeperFlyHorAI::checkCanPressBall() const {
    // An upright jump and the falls onto the back do not leave him on his side, from where the
    // press starts.
    if (!_needRotate || flyAniName == "SaveBackFly" || flyAniName == "SaveBackFly2") return false;
    // The lying body's front: our rig's armature faces the way his chest does.
    const engine::Transform* armature = player->armatureTrans.get();
    if (!armature) return false;
    const Vector3 front = MatchHelper::getNoYVec(armature->forward());
    // The ball must be within 50 degrees of his chest's flat direction; one behind his back is
    // left alone.
    if (Vector3::Angle(front, ballPos() - armature->position()) > 50) return false;
    if ((ballPos() - keeper->handsCenter()).magnitude() > 1.75f) return false;
    // Compared squared, so the limit is 3 m/s.
    if (ballVel().sqrMagnitude() >= 9) return false;
    return ballPos().y < 0.5f;
}

// Looks after an upright jump up to the landing, then waits out the landing animation and restores
// him. He starts from his facing before the launch and turns to the ball while rising, so the turn
// is spread over the flight.
engine::Routine KeeperFlyHorAI::checkFlyUpEnd() {
    const Vector3 facingBall = myTrans->forward();
    if (initFoward.sqrMagnitude() > 0) myTrans->setForward(initFoward);
    float end = 0.3f;
    float t = passedTime();
    bool dropping = false;
    for (;;) {
        co_await NotPause();
        const float dt = engine::Time::deltaTime();
        Vector3 v = myRig->velocity();
        if (!dropping && v.y <= 0) {
            dropping = true;
            player->ani->play(dropAniName);
        }
        if (!player->grounded && v.y < 0) {
            v.y += -kHalfG * dt;
            myRig->setVelocity(v);
        }
        if (v.y > 0) {
            const Vector3 f = Vector3::Lerp(myTrans->forward(), facingBall, dt * 20);
            if (f.sqrMagnitude() > 0) myTrans->setForward(f);
        }
        // He is still grounded in the first frames after take-off, so a landing counts from 0.1 s
        // on.
        if (player->grounded && passedTime() - t >= 0.1f) {
            // After a collision in the air he falls and needs 1.3 s on the ground instead of 0.3.
            if (ballHitByOther) {
                player->ani->play("JumpUpGroundDown2");
                end = 1.3f;
            } else {
                player->ani->play(flyAniName == "JumpUpFlyTop" ? "JumpUpGetUpUnHold"
                                                               : "JumpUpGetUpUnHoldHigh");
            }
            // The clock restarts at the landing, so the wait below covers the ground animation and
            // not the flight.
            t = passedTime();
            break;
        }
        co_await engine::nextFrame();
    }
    for (;;) {
        co_await NotPause();
        // A jump that touched the ball does not end here, because onHitBall has already installed
        // the hold.
        if (passedTime() - t >= end && !_hitted) {
            setAI<KeeperRestoreAI>()->init();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

// Handles the ball on his body, and on the hands for an upright jump. In the crouch it leads to an
// urgent save, in a jump to a hold. A dive stops at _startRotating. The sound comes first, so it
// is asked for even when the contact is then ignored.
void KeeperFlyHorAI::onHitBall(TouchPoint touchPoint) {
    playHardContactSound(ballVel().magnitude());
    const KickSession* s = session();
    if (_hitted || _replaced || _startRotating || !s || !s->playing() || s->isLose() || s->isWin()) return;
    // Contacts in the first 0.2 s after the shot are passed over.
    if (engine::Time::time() - s->shootTime < 0.2f) return;
    if (_preparing) {
        _hitted = true;
        BallDropPoint here;
        here.pos = ballPos();
        auto* save = setAI<KeeperUrgentSaveAI>();
        save->targetPoint = here;
        save->init();
        return;
    }
    // A jump takes the ball high; a touch at the middle or low part leaves the flag clear, so a
    // later touch can still be caught.
    if (!_needRotate && (touchPoint == TouchPoint::MIDDLE || touchPoint == TouchPoint::LOW)) return;
    _hitted = true;
    auto* hold = setAI<KeeperHoldBallAI>();
    hold->holdPoint = touchPoint;
    hold->expectedPos = explectedPos;
    hold->flyAniName = flyAniName;
    hold->init();
}

void KeeperFlyHorAI::onHitBallByHand(KeeperHand&) {
    if (_hitted || !ballRig) return;
    if (!_needRotate) {
        // A touch the body's rules take marks the jump itself; one they pass over must not, or the jump
        // would never end by itself. Nothing is written after a hand-over.
        onHitBall(TouchPoint::TOP);
        return;
    }
    // The arrival velocity is kept before the ball is changed, because the deflection, the sound
    // and the release all refer to it.
    ballHitHandVel = ballVel();
    ballRig->setAngularVelocity(ballRig->angularVelocity() * 0.5f);
    const float d = Vector3::Dot(myTrans->forward(), ballHitHandVel);
    // The push ratio is drawn between 0.6 and 0.8, so equal shots do not leave the hand alike.
    ballRig->setVelocity(M::fixBallVelByHand(ballHitHandVel, flyAniName == "SaveTopFly", myTrans->forward(),
                                             myRig->velocity(), engine::Random::Range(0.6f, 0.8f)));
    const Vector3 n = myRig->velocity().normalized();
    engine::Log::debug("keeper hand: d " + std::to_string(d));
    engine::Log::debug("keeper hand: n " + std::to_string(n.x) + " " + std::to_string(n.y) + " " +
                       std::to_string(n.z));
    playHardContactSound(ballHitHandVel.magnitude());
    // One deflection per dive; without the flag the second hand would bend the path again.
    _hitted = true;
}

void KeeperFlyHorAI::onHitBallExitByHand(KeeperHand&) {
    if (!ballRig) return;
    // The contact itself can add speed, so the ball is limited again on leaving: after arriving at
    // 25 m/s in a dive it goes at no more than 20.
    ballRig->setVelocity(M::releaseFromHand(ballVel(), ballHitHandVel));
}
