// KeeperFlyHorAI's crouch and launch.
#include "ai/keeper/KeeperFlyHorAI.h"

#include "ai/keeper/KeeperAI.h"
#include "ai/keeper/KeeperDiveMath.h"
#include "ai/keeper/KeeperUrgentSaveAI.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/MovePredict.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using M = KeeperDiveMath;

namespace {

Vector3 flat(Vector3 v) {
    return MatchHelper::getNoYVec(v);
}

}  // namespace

// Settles the length of the crouch and starts it. The shot number is kept so that prepareFly can
// tell whether the same shot is still on when the crouch ends. Without a prediction the fatal
// value is 0, and without a session the distance and the revive count are 0 too.
void KeeperFlyHorAI::init() {
    if (!keeper || !ballRig) return;
    initFoward = myTrans->forward();
    const KickSession* s = session();
    orgShootNum = s ? s->shootedNum : 0;
    setAniBySpeed(false);
    const float fatal = predict ? MatchHelper::fatalShoot(*ballRig, *predict) : 0.0f;
    const float shotDis = s ? flat(s->lastShootPos - myPos()).magnitude() : 0.0f;
    prepareTime = M::prepareTime(keeper->flyPrepareTime, fatal, shotDis, s ? s->reviveTime : 0,
                                 KickSession::mode, targetPoint.reachTime);
    startRoutine(prepareFly());
}

// Crouches while turning to the ball, then chooses once between the dive or jump, an urgent save
// at the ball's present place, and a return to the normal behaviour. The choice is made after the
// crouch because the ball may have been touched or turned meanwhile.
engine::Routine KeeperFlyHorAI::prepareFly() {
    addHitBallHandler([this](BallTrigger&, TouchPoint p) { onHitBall(p); });
    // The stay contact is handled as well, so a ball already resting against him counts when its
    // first contact was passed over.
    addHitBallStayHandler([this](BallTrigger&, TouchPoint p) { onHitBall(p); });
    _preparing = true;
    if (!myRig->isKinematic()) myRig->setVelocity(Vector3::zero);
    if (player->ani) player->ani->crossFadeInFixedTime("PrepareFly", 0.05f);
    const float t0 = passedTime();
    // A prepareTime of zero or less skips the loop, and the choice below follows at once.
    while (passedTime() - t0 < prepareTime) {
        const Vector3 toBall = flat(ballPos() - myPos());
        // Each frame closes a share of the remaining turn, 20 % at 0.02 s. A ball straight above
        // or below gives a zero flat vector, which has no direction to look along.
        if (toBall.sqrMagnitude() > 0)
            myTrans->setRotation(Quaternion::Lerp(myTrans->rotation(), Quaternion::LookRotation(toBall),
                                                  engine::Time::deltaTime() * 10));
        // Kept up to date so that the model's later turn starts from the facing at the end of the
        // crouch.
        initFoward = myTrans->forward();
        co_await engine::nextFrame();
    }
    _preparing = false;
    // A ball touching him during the crouch makes onHitBall install another behaviour, and this
    // routine must not install a second one over it.
    if (_replaced) co_return;
    const KickSession* s = session();
    if (s && !s->isAcceptingBall && orgShootNum == s->shootedNum) {
        // The ball comes nearer when its velocity points against the line from him to it. With the
        // ball 5 m away at z -5 and moving at 20 m/s toward +z, the product is -100.
        const bool coming = Vector3::Dot(flat(ballPos() - myPos()), flat(ballVel())) <= 0;
        // The launch needs 0.07 s of flight left, a ball still short of the goal line and one
        // coming toward him.
        if (targetPoint.reachTime - prepareTime >= 0.07f && ballPos().z < GameConfig::doorPos.z && coming) {
            launch();
            co_return;
        }
        // With no time for a launch he can still reach for the ball where it is, provided he faces
        // the pitch within 70 degrees.
        if (Vector3::Angle(myTrans->forward(), Vector3::back) <= 70) {
            BallDropPoint here;
            here.pos = ballPos();
            auto* save = setAI<KeeperUrgentSaveAI>();
            save->targetPoint = here;
            save->init();
            co_return;
        }
    }
    if (playerAct) playerAct->Reset();
    setAI<KeeperAI>()->init();
}

void KeeperFlyHorAI::initForward() {
    // A dive faces along the crossing's normal, so the roll stays in the plane of the goal; a jump
    // faces the ball instead.
    if (_needRotate) {
        if (targetPoint.normal.sqrMagnitude() > 0) myTrans->setForward(targetPoint.normal);
        return;
    }
    const Vector3 toBall = flat(ballPos() - myPos());
    if (toBall.sqrMagnitude() > 0) myTrans->setForward(toBall);
}

void KeeperFlyHorAI::setAni() {
    const M::Pose pose =
        M::pose(_needRotate, myPos(), targetPos, time, keeper->maxJumpSpd, keeper->keeperTall);
    flyAniName = pose.fly;
    dropAniName = pose.drop;
    if (!_needRotate) return;
    Vector3 scale = player->playerTrans->localScale();
    scale.x = MatchHelper::getScale(targetPos, *myTrans);
    player->playerTrans->setLocalScale(scale);
}

void KeeperFlyHorAI::setCollider() {
    // This pose meets the ball with the upper body, so the hands' colliders are off and cannot
    // touch it first.
    if (flyAniName == "SaveNearFly") {
        keeper->useUpBodyCollider(true);
        keeper->useHandCollider(false);
    } else {
        keeper->useHandCollider(true);
    }
}

// The order matters. Dive or jump decides the facing, the facing decides the mirroring, and pose
// and mirroring decide the hand offset from which the launch is worked out. The body must not turn
// again between the attitude and flyNow.
void KeeperFlyHorAI::launch() {
    _launched = true;
    targetPos = targetPoint.pos;
    // Keeps the flight time above zero for the launch and roll maths.
    time = Mathf::Max(0.01f, targetPoint.reachTime - prepareTime);
    _needRotate =
        M::needRotate(myPos(), targetPos, time, keeper->keeperRadius, ball->ballRadius(), keeper->maxJumpSpd);
    initForward();
    setAni();
    setCollider();
    const Vector3 attitude = M::targetAttitude(myTrans->eulerAngles(), _needRotate, myPos(), targetPos);
    Vector3 hand = M::handDelta(*keeper, flyAniName);
    if (mirrored()) hand.x = -hand.x;
    explectedPos = M::expectedPos(targetPos, attitude, hand);
    const Vector3 velocity =
        M::launchVelocity(_needRotate, myPos(), targetPos, explectedPos, time, keeper->maxJumpSpd);
    flyNow(attitude, time, velocity);
    rotPlayerTransToFlyDir();
    listenToHands(
        keeper->keeperHands, [this](KeeperHand& h) { onHitBallByHand(h); },
        [this](KeeperHand& h) { onHitBallExitByHand(h); });
}

void KeeperFlyHorAI::flyNow(Vector3 attitude, float flyTime, Vector3 velocity) {
    if (player->ani) player->ani->crossFadeInFixedTime(flyAniName, 0.05f);
    using C = engine::RigidbodyConstraints;
    myRig->setIsKinematic(false);
    // A dive leaves the roll axis free; a jump locks all three so that a contact cannot tip him
    // over.
    myRig->setConstraints(_needRotate ? C::FreezeRotationX | C::FreezeRotationY : C::FreezeRotation);
    const Vector3 v = M::capLaunch(velocity, keeper->maxJumpSpd);
    if (_needRotate) {
        const M::Roll roll = M::roll(myTrans->eulerAngles(), attitude, flyTime, v.y, targetPos.y,
                                     keeper->maxRotateSpd, keeper->maxJumpSpd);
        // From here onHitBall ignores contacts with the body, which leaves the ball to the hands
        // during a dive.
        _startRotating = true;
        flyRotSpd = roll.spin;
        // The tween may outlive this behaviour, so its callback holds a reference it can test
        // instead of a bare pointer.
        engine::Ref<KeeperFlyHorAI> self(this);
        _rotTween = engine::Tween::rotate(myTrans.get(), attitude, roll.duration)
                        ->setEase(engine::Ease::Linear)
                        ->onComplete([self] {
                            if (self) self->onRollComplete();
                        });
        // onPause reaches just the tweens that exist when it runs, so one created during a pause
        // is stopped here.
        if (_paused) _rotTween->pause();
        keeper->useShortRootCollider(roll.shortRootCollider);
    }
    myRig->setVelocity(v);
    _flyVel = v;
    // A jump has no roll whose end could start its checks, so they start with the flight. A dive's
    // start from onRollComplete.
    if (!_needRotate) startRoutine(checkFlyUpEnd());
}

void KeeperFlyHorAI::rotPlayerTransToFlyDir() {
    engine::Transform* model = player->playerTrans.get();
    if (!model || initFoward.sqrMagnitude() == 0) return;
    const float turn = Vector3::Angle(initFoward, myTrans->forward());
    model->setRotation(Quaternion::LookRotation(initFoward));
    // Larger turns take longer: 90 degrees gives 0.3 x 90 / 250 = 0.108 s, and a half turn about
    // 0.22 s.
    _tween = engine::Tween::localRotate(model, Quaternion::identity, Mathf::Lerp(0, 0.3f, turn / 250));
    if (_paused) _tween->pause();
}

void KeeperFlyHorAI::onPause() {
    BaseKeeperAI::onPause();
    if (_rotTween) _rotTween->pause();
    if (_tween) _tween->pause();
}

void KeeperFlyHorAI::onResume() {
    BaseKeeperAI::onResume();
    if (_rotTween) _rotTween->resume();
    if (_tween) _tween->resume();
}

void KeeperFlyHorAI::onDestroy() {
    if (_rotTween) _rotTween->kill();
    if (_tween) _tween->kill();
    if (player && player->playerTrans) player->playerTrans->setLocalRotation(Quaternion::identity);
    if (keeper) {
        // The colliders are put back whichever pose was flown, because the next behaviour shares
        // them.
        keeper->useShortRootCollider(false);
        keeper->useUpBodyCollider(false);
        keeper->useHandCollider(false);
    }
    BaseKeeperAI::onDestroy();
}

engine::Plane KeeperFlyHorAI::getPlane() const {
    return {myTrans->forward(), myPos()};
}

bool KeeperFlyHorAI::mirrored() const {
    return player->playerTrans && player->playerTrans->localScale().x < 0;
}
