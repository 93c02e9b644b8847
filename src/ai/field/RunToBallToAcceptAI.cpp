/*
 * Stages a pass and the run that meets it. start takes the ball's spot as the meeting point,
 * launches a fake ball along a free lane towards it, and initPlayer moves the player back so that
 * he can run in. run drives him at constant speed until the clock runs out, then onHitBall gives
 * him the ball and chooses between dribbling and controlling it. Collider and gravity are off
 * during the run and come back at the hit, or in onReplace if the run is cut short.
 */
#include "ai/field/RunToBallToAcceptAI.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ai/field/AcceptBallAI.h"
#include "ai/field/FieldAI.h"
#include "ai/shot/DribbleAI.h"
#include "controls/DribbleUtil.h"
#include "controls/FakeMovingBall.h"
#include "core/ACam.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickLevelData.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/ObjectsInScene.h"
#include "core/PlayerAct.h"
#include "core/RandomWatchBall.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

namespace {

constexpr float kLaneRadius = 0.5f;   // m
constexpr float kLaneLength = 50;     // m
constexpr float kShortOfBall = 0.5f;  // m where the run ends

bool isCornorCam() {
    const ACam* cam = KickSceneInit::enabledCam();
    return cam && cam->isCornorCam();
}

}  // namespace

void RunToBallToAcceptAI::start() {
    BaseAI::start();
    KickSession* s = fieldai::session();
    if (!s || !ballTrans || !ballRig || !player) return;
    s->setPlaying(true);
    const Vector3 b = ballTrans->position();
    // Seeding from the ball's position makes the draws here repeat for the same spot. They are
    // taken in sequence, for target height, lane, yType and then starting offset, so adding or
    // moving one changes those after it.
    randomer.emplace(std::fabs(b.x) + std::fabs(b.y) + std::fabs(b.z));
    s->isPlayingAni = true;
    // He is put on the meeting point first; playerDir and initPlayer both measure from there.
    myTrans->setPosition(b);
    _startTime = engine::Time::time();
    ballComeTime = getBallComeTime();
    const Vector3 target = getBallTargetPos();
    const Vector3 dir = getBallMoveDir();
    const float dis = getBallMoveDis();
    FakeMovingBall* fake = FakeMovingBall::launch(
        *ball->gameObject(),
        {.targetPos = target, .time = ballComeTime, .moveDir = dir, .yType = getBallYType(), .dis = dis});
    fakeBall = fake;
    // Needs the launched ball, since its startPos is what fixes the direction the pass comes from.
    playerDir = flat(fake->startPos - myTrans->position());

    s->isFirstBallReady = false;
    s->lastAction = ShootType::RUN_TO_BALL_TO_ACCEPT;
    initPlayer();
    if (playerAct) playerAct->setAniControlBySpeed(true);
    startRoutine(run());
    s->setPlaying(true);
    auto* glance = gameObject()->addComponent<RandomWatchBall>();
    glance->delayRatio = 0.5f;
}

int RunToBallToAcceptAI::getBallYType() {
    // Doubling and truncating gives 0 or 1 with equal chance; the min covers a draw of exactly 1,
    // which would give 2.
    return std::min(1, static_cast<int>(2 * randomer->random()));
}

float RunToBallToAcceptAI::getRunSpd() {
    return player ? player->maxSpd : 0.0f;
}

Vector3 RunToBallToAcceptAI::getBallTargetPos() {
    const Vector3 b = ballTrans->position();
    // The meeting height lies between 0.2 and 1.7 m.
    return {b.x, 1.5f * randomer->random() + 0.2f, b.z};
}

Vector3 RunToBallToAcceptAI::getBallMoveDir() {
    const Vector3 b = ballTrans->position();
    const Vector3 door = doorTrans ? doorTrans->position() : GameConfig::doorPos;
    const Vector3 g = flat(door - b).normalized();
    const KickLevelData* d = fieldai::levelData();
    const bool right = d && d->ballPos.x > 0;
    const bool oneOnOne = player && DribbleUtil::is1v1(*player);
    // The limits are degrees turned from the ball-to-goal direction, and the two sides mirror each
    // other: -130 to 30 against -30 to 130. The one-on-one pair mirrors too, as 205 to 260 is the
    // same as -155 to -100.
    float a = right ? -130.0f : -30.0f;
    float c = right ? 30.0f : 130.0f;
    if (oneOnOne) {
        a = right ? 205.0f : 100.0f;
        c = right ? 260.0f : 155.0f;
    }
    const int mask = Layers::maskOf(Layers::ENEMEY) | Layers::maskOf(Layers::FRIEND);
    std::vector<Vector3> free;
    for (int i = 0; i < LANES; ++i) {
        const float t = std::min(1.0f, static_cast<float>(i) / LANE_STEPS);
        const Vector3 p = fieldai::turned(g, engine::Mathf::Lerp(a, c, t));
        // In a one-on-one, lanes within 30 degrees of straight back are dropped even when nobody
        // stands in them.
        if (oneOnOne && angle(-p, Vector3::forward) < 30) continue;
        engine::RaycastHit hit;
        // Swept 1 m above the ball's position, so the lane is checked at body height; a player of
        // either side within the 50 m rules it out.
        if (!engine::Physics::SphereCast(b + Vector3::up, kLaneRadius, p, hit, kLaneLength, mask))
            free.push_back(p);
    }
    // With every lane blocked the pass goes straight back regardless, and no random number is used
    // up.
    if (free.empty()) return Vector3::back;
    const int count = static_cast<int>(free.size());
    // With 4 free lanes a draw of 0.6 gives 2.4, so index 2; the min keeps a draw of 1 inside the
    // list.
    return free[std::min(static_cast<int>(randomer->random() * count), count - 1)];
}

void RunToBallToAcceptAI::initPlayer() {
    // He stands on the ball's spot; the ball itself has already gone back to where the pass starts.
    const Vector3 ground = flat(myTrans->position());
    Vector3 offset;
    if (player && DribbleUtil::is1v1(*player)) {
        const Vector3 toGoal = flat(GameConfig::doorPos - myTrans->position());
        const float sign = myTrans->position().x < GameConfig::doorPos.x ? 1.0f : -1.0f;
        // The start swings away from straight behind by up to 1.2 times the angle to the goal: 20
        // degrees and a draw of 0.5 give 12, with the sign set by his side of the goal.
        offset = fieldai::turned(Vector3::back,
                                 angle(toGoal, Vector3::forward) * 1.2f * randomer->random() * sign);
    } else {
        const KickLevelData* d = fieldai::levelData();
        const float x = d ? d->ballPos.x : 0.0f;
        const float s = 1.5f * randomer->random() * x > 0 ? 1.0f : -1.0f;
        offset = {s, 0, -1};
    }
    // Without this the diagonal offset would be about 1.41 long and start him farther out than the
    // one-on-one offset does.
    offset = offset.normalized();
    // His distance in metres equals his run speed in number: at 6 he starts 6 m out and has 5.5 m
    // to cover, because the run ends kShortOfBall before the meeting point.
    myTrans->setPosition(ground + offset * getRunSpd());
    const Vector3 face = flat(ground - myTrans->position());
    // A run speed of 0 leaves him on the spot with no direction to face, so the old facing stays.
    if (face.sqrMagnitude() > 0) myTrans->setForward(face);
    _startPos = flat(myTrans->position());
    _targetPos = ground + offset * kShortOfBall;
    useBodyPhysics(false);
}

void RunToBallToAcceptAI::useBodyPhysics(bool on) {
    // Remembers that the body was altered, so onReplace restores it only when onHitBall has not
    // already done so.
    _bodyPhysicsOff = !on;
    if (player && player->rootCollider) player->rootCollider->setEnabled(on);
    if (myRig) myRig->setUseGravity(on);
}

void RunToBallToAcceptAI::onReplace() {
    BaseAI::onReplace();
    // A run cut short (the kick decided, another state installed) leaves the body as it found it.
    if (_bodyPhysicsOff) useBodyPhysics(true);
}

engine::Routine RunToBallToAcceptAI::run() {
    const float startAt = engine::Time::time();
    const float T = getRunTime();
    const Vector3 way = _targetPos - _startPos;
    // Written as a negation so that a NaN time is caught as well as zero and negative ones, before
    // the divisions by T.
    if (!(T > 0)) {
        // No time to run: he is where the ball meets him.
        engine::Log::warning(name() + ": a run of no time; the ball meets him where he stands");
        progress = 1;
        onHitBall();
        co_return;
    }
    // Constant speed over the whole way: 5.5 m in 1.1 s is 5 m/s.
    const Vector3 vel = way.normalized() * (way.magnitude() / T);
    for (;;) {
        if (_replaced) co_return;
        progress = (engine::Time::time() - startAt) / T;
        // Set again each frame, so whatever changed the velocity in between does not make him
        // late; the end is decided by time, not by position.
        if (myRig) myRig->setVelocity(vel);
        if (progress >= 1) {
            progress = 1;
            onHitBall();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

bool RunToBallToAcceptAI::checkCanDribble() {
    const KickSession* s = fieldai::session();
    const Vector3 b = ballTrans->position();
    const Vector3 me = myTrans->position();
    if (isCornorCam()) {
        // From the corner camera the ball must be more than 6.15 m short of the goal, with no
        // opponent within 4 m of it unless he is over 0.85 m behind the player along z. An
        // opponent 3 m from the ball and level with the player forbids the dribble.
        if (GameConfig::doorPos.z - b.z <= 6.15f) return false;
        if (s) {
            for (const auto& e : s->enemeys) {
                if (!e) continue;
                const Vector3 p = e->transform()->position();
                if ((p - b).magnitude() <= 4 && p.z >= me.z - 0.85f) return false;
            }
        }
        return true;
    }
    const ObjectsInScene* objects = ObjectsInScene::instance();
    const engine::GameObject* keeper = objects ? objects->keeper.get() : nullptr;
    // In the other views the keeper must be more than 6 m away and the goal at least 8 m ahead
    // along z; with no keeper the first test is passed over.
    if (keeper && (keeper->transform()->position() - me).magnitude() <= 6) return false;
    return GameConfig::doorPos.z - me.z >= 8;
}

void RunToBallToAcceptAI::onHitBall() {
    KickSession* s = fieldai::session();
    if (_replaced || !player || !s) return;
    // Collider and gravity must be back before the next state takes the body over.
    useBodyPhysics(true);
    s->lastHitBallPlayer = gameObject();
    s->setHoldingBallTeamMate(gameObject());
    if (ballRig) ballRig->setVelocity(Vector3::zero);
    FakeMovingBall* fake = fakeBall.get();
    // Read before OnDone ends the fake ball at the bottom; both the first dribble and the plain
    // reception use this speed.
    const Vector3 passVel = fake ? fake->ballVel() : Vector3::zero;
    const Vector3 f = myTrans->forward();
    if (checkCanDribble()) {
        // The fields are filled between setAI and init, so the dribble starts with the facing and
        // pass speed already known.
        auto* d = player->setAI<DribbleAI>();
        d->firstDribbleDir = f;
        d->ballVelFromRunToBallToShoot = passVel;
        d->isFromRunToBall = true;
        d->init();
    } else if (isCornorCam() && GameConfig::doorPos.z - ballTrans->position().z >= 2.5f) {
        auto* d = player->setAI<DribbleAI>();
        // Halfway between straight ahead and his facing, which bends a run from the corner towards
        // the goal end.
        d->forceDribbleDir = Vector3::Lerp(Vector3::forward, f, 0.5f);
        d->isFromRunToBall = true;
        d->init();
    } else {
        if (ball) ball->resetKinematic();
        // Gives back the speed zeroed above, so AcceptBallAI receives a ball that is still moving
        // as the pass did.
        if (ballRig) ballRig->setVelocity(passVel);
        fieldai::install<AcceptBallAI>(*player);
    }
    if (fake) fake->OnDone();
}
