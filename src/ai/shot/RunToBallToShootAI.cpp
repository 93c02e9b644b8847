/*
 * Stages a kick in which the kicker runs onto a pass. start() puts him at the ball, draws header
 * or foot shot, launches a fake ball, places him at the head of his run-up and starts runToBall().
 * That routine moves him by velocity until its clock runs out and then calls onArrive(), which
 * hands the player to FriendJumpUpAI for a header or to RunShootAI for a foot shot. The steps
 * share one random source, so their order fixes the outcome, and initPlayer() needs the fake ball
 * launched before it.
 */
#include "ai/shot/RunToBallToShootAI.h"

#include <cmath>

#include "ai/field/FriendJumpUpAI.h"
#include "ai/shot/RunShootAI.h"
#include "ai/shot/SetUpRules.h"
#include "ai/shot/StateUtil.h"
#include "ai/shot/WaitBallToShootAI.h"
#include "controls/FakeMovingBall.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/PlayerAct.h"
#include "core/RandomWatchBall.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;

void RunToBallToShootAI::start() {
    BaseAI::start();
    KickSession* s = KickSession::instance();
    if (!s || !ball || !ballTrans || !player) return;
    s->setPlaying(true);
    const Vector3 B = ballTrans->position();
    // The seed is the sum of the ball's absolute coordinates, so the same spot replays the same
    // draws: (3, 0, -8) gives 11. An added, dropped or moved draw changes the later ones.
    randomer = Randomor(std::abs(B.x) + std::abs(B.y) + std::abs(B.z));
    s->isPlayingAni = true;
    myTrans->setPosition(B);
    _startTime = engine::Time::time();
    const bool mateNear = isMateNear(B);
    // The draw stands first in the condition, so it is taken even when the goal is far and no mate
    // is near; behind the distance test it would shift the later draws.
    useHead = randomer.random() < 0.3f && (Vector3::Distance(B, GameConfig::doorPos) <= 12 || mateNear);
    useSideShoot = randomer.random() < 0.5f;

    // Designated initialisers are evaluated in the order written, so the draws run target,
    // direction, height type. The getters read useHead, which must be settled by now.
    fakeBall = FakeMovingBall::launch(*ball->gameObject(), {.targetPos = getBallTargetPos(),
                                                            .time = getBallComeTime(),
                                                            .moveDir = getBallMoveDir(),
                                                            .yType = getBallYType(),
                                                            .dis = getBallMoveDis(),
                                                            .playerTall = player->playerTall,
                                                            .autoDestroyWhenArrive = useHead});

    s->isFirstBallReady = false;
    initPlayer();
    if (playerAct) playerAct->setAniControlBySpeed(true);
    startRoutine(runToBall());
    s->setPlaying(true);
    gameObject()->addComponent<RandomWatchBall>()->delayRatio = 0.1f;
}

Vector3 RunToBallToShootAI::getBallTargetPos() {
    const Vector3 B = ballTrans->position();
    const float r = randomer.random();
    if (useHead) {
        (void)randomer.random();  // drawn and not used
        return {B.x, HEAD_HEIGHT, B.z};
    }
    return {B.x, 0.2f + 0.35f * r, B.z};
}

int RunToBallToShootAI::getBallYType() {
    if (useHead) return FakeMovingBall::USE_CAL_Y;
    return randomer.random() < 0.5f ? FakeMovingBall::USE_CAL_Y : FakeMovingBall::USE_RAN_LOWER_Y2;
}

// Sweeps a sphere from 1 m above the ball along the candidates and keeps those that meet nothing
// on the two player layers. With none left it returns back without taking a draw.
Vector3 RunToBallToShootAI::getBallMoveDir() {
    const Vector3 B = ballTrans->position();
    const Vector3 G = StateUtil::flat(GameConfig::doorPos - B).normalized();
    const KickLevelData* level = LevelDataGenerator::data();
    const int mask = Layers::maskOf(Layers::ENEMEY) | Layers::maskOf(Layers::FRIEND);
    std::vector<Vector3> usable;
    for (const Vector3& c : SetUpRules::runPassFan(G, level ? level->ballPos.x : 0.0f)) {
        engine::RaycastHit hit;
        if (!engine::Physics::SphereCast(B + Vector3::up, CAST_RADIUS, c, hit, CAST_DIS, mask))
            usable.push_back(c);
    }
    if (usable.empty()) return Vector3::back;
    const int count = static_cast<int>(usable.size());
    // The cap keeps a draw of exactly 1 inside the list: with 11 directions, 0.5 gives index 5,
    // while 1 would give 11 and is cut to 10.
    const int i = engine::Mathf::Min(
        static_cast<int>(std::floor(randomer.random() * static_cast<float>(count))), count - 1);
    return usable[static_cast<std::size_t>(i)];
}

float RunToBallToShootAI::getRunSpd() {
    return (useHead ? 0.85f : 0.9f) * player->maxSpd;
}

void RunToBallToShootAI::initPlayer() {
    const KickLevelData* level = LevelDataGenerator::data();
    const float passX = fakeBall ? fakeBall->moveDir.x : 0.0f;
    // start() has moved the body to the ball, so the body position passed here is the ball's spot.
    // The run's length is time times speed: by default a header has 1 - 0.3 = 0.7 s at 0.85 of
    // maxSpd, thus 0.595 * maxSpd.
    const SetUpRules::RunUp run =
        SetUpRules::runUp(ballTrans->position(), myTrans->position(), useHead, useSideShoot, passX,
                          level ? level->ballPos.x : 0.0f, getRunTime() * getRunSpd(), randomer);
    _targetPos = run.target;
    myTrans->setPosition(run.start);
    StateUtil::face(*myTrans, _targetPos - run.start);
    _startPos = StateUtil::flat(run.start);
    useBodyPhysics(false);
}

void RunToBallToShootAI::useBodyPhysics(bool on) {
    _bodyPhysicsOff = !on;
    if (player && player->rootCollider) player->rootCollider->setEnabled(on);
    if (myRig) myRig->setUseGravity(on);
}

void RunToBallToShootAI::onReplace() {
    BaseAI::onReplace();
    // The flag limits this to a body that useBodyPhysics() switched off; being replaced before
    // initPlayer() leaves collider and gravity as they were.
    if (_bodyPhysicsOff) useBodyPhysics(true);
}

engine::Routine RunToBallToShootAI::runToBall() {
    const float runTime = getRunTime();
    const float t0 = engine::Time::time();
    const Vector3 dir = (_targetPos - _startPos).normalized();
    const float speed = runTime > 0 ? Vector3::Distance(_targetPos, _startPos) / runTime : 0.0f;
    for (;;) {
        // Arrival is decided by the clock, not by position, so a kinematic body that gets no
        // velocity still arrives on time. A run time of 0 or less counts as finished at once,
        // which also avoids the division.
        progress = runTime > 0 ? (engine::Time::time() - t0) / runTime : 1.0f;
        if (progress >= 1) {
            progress = 1;
            onArrive();
            co_return;
        }
        if (myRig && !myRig->isKinematic()) myRig->setVelocity(dir * speed);
        co_await engine::nextFrame();
    }
}

void RunToBallToShootAI::onArrive() {
    KickSession* s = KickSession::instance();
    if (!s || !player || _replaced) return;
    s->lastHitBallPlayer = gameObject();
    s->setHoldingBallTeamMate(gameObject());
    if (useHead) {
        s->lastAction = ShootType::WAIT_BALL_TO_SHOOT;
        auto* jump = player->setAI<FriendJumpUpAI>();
        // The run ends 0.3 s before the pass does by default, and that rest is the jump's time.
        // The aim is 0.2 m under the ball's end, 2.7 - 0.2 = 2.5 m up; the real ball's position
        // stands in if the fake ball is gone.
        jump->targetPos = (fakeBall ? fakeBall->targetPos : ballTrans->position()) - Vector3{0, 0.2f, 0};
        jump->time = getShootPrepareTime();
        jump->ballForceOnTopOfHead = true;
        jump->init();
    } else {
        s->lastAction = ShootType::RUN_TO_BALL_TO_SHOOT;
        StateUtil::install<RunShootAI>(*player);
    }
}
