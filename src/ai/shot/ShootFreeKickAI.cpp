/*
 * Runs a free kick in two phases, split by _running. While the player aims, lateUpdate re-places
 * the kicker from the session's aim; beginShoot then ends the aiming and starts a routine that
 * runs him at the ball by velocity. When he is within REACH, the routine picks the animation and
 * hands over to the base class's strike. The session carries the aim in and keeps his spot and
 * rotation for a revive, and its waiting flag is raised in awake and lowered when the run begins
 * or the object goes.
 */
#include "ai/shot/ShootFreeKickAI.h"

#include "ai/shot/SetUpRules.h"
#include "ai/shot/StateUtil.h"
#include "core/ACam.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/GameConfig.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;

namespace {

// Both limits are inclusive and the side does not matter: a touch at x -0.5 with power 0.6 curls,
// the same touch with power 0.4 does not.
bool freeKickCurve(const GroundShotFacts& f) {
    return std::abs(f.touchPoint.x) >= 0.4f && f.powerPercent >= 0.5f;
}

bool never(const GroundShotFacts&) {
    return false;
}

}  // namespace

// Order matters: curve, cross, second cross. Both cross tests are switched off, so a free kick
// never counts as a cross.
GroundShotPredicates ShootFreeKickAI::predicates() const {
    return {freeKickCurve, never, never};
}

void ShootFreeKickAI::awake() {
    ShootLowAI::awake();
    if (KickSession* s = KickSession::instance()) s->isWatingFreeKickControl = true;
}

void ShootFreeKickAI::onDestroy() {
    // beginShoot lowers the flag too; this covers a kick removed before its run, which would
    // otherwise leave the session waiting.
    if (KickSession* s = KickSession::instance()) s->isWatingFreeKickControl = false;
    ShootLowAI::onDestroy();
}

void ShootFreeKickAI::start() {
    ShootLowAI::start();
    KickSession* s = KickSession::instance();
    if (!s || !ballTrans) return;
    s->lastHitBallPlayer = gameObject();
    s->setHoldingBallTeamMate(gameObject());
    const Vector3 goal = doorTrans ? doorTrans->position() : GameConfig::doorPos;
    // Points from the goal to the ball, so it runs backwards out of the aim; setPosForCurveShot
    // keeps that sense by negating the session's direction.
    shootDir = StateUtil::flat(ballTrans->position() - goal);
    updatePos(0, false);
    s->lastAction = ShootType::FREE_KICK;
    s->isFirstBallReady = true;
    // Random::value() splits the stances 30, 40 and 30 percent.
    if (player && player->ani) player->ani->play(getStandAni());
    startRoutine(callOutContorl());
    if (moveComp) moveComp->rotateTo(ballTrans->position(), -1);
}

const char* ShootFreeKickAI::getStandAni() {
    const float u = engine::Random::value();
    if (u < 0.3f) return "Stand";
    if (u < 0.7f) return "FreeKickStand";
    return "FreeKickStand2";
}

engine::Routine ShootFreeKickAI::callOutContorl() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    KickSession* s = KickSession::instance();
    if (s && !s->onRecieveBallHandler.empty()) s->onRecieveBallHandler.invoke();
}

void ShootFreeKickAI::lateUpdate() {
    const KickSession* s = KickSession::instance();
    // Stops once the run has begun, or the kicker would be put back on his spot each frame. Until
    // power and direction are chosen and the touch point leaves (0, 0), he keeps the place start()
    // gave him.
    if (!_running && s && s->powerAndDirSelected && s->touchPoint != engine::Vector2{0, 0})
        setPosForCurveShot();
    if (playerAct && ballTrans)
        playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(), 3);
}

void ShootFreeKickAI::setPosForCurveShot() {
    const KickSession* s = KickSession::instance();
    if (!s) return;
    shootDir = -s->shootDir;
    updatePos(SetUpRules::freeKickRotY(isCurveShoot(), s->touchPoint.x), true);
}

void ShootFreeKickAI::updatePos(float rotY, bool isPlayerControl) {
    KickSession* s = KickSession::instance();
    if (!s || !ballTrans) return;
    const ACam* cam = KickSceneInit::enabledCam();
    const KickLevelData* level = LevelDataGenerator::data();
    const CamType camType = level ? level->camType : CamType::FORWARD;
    // Includes the null test for cam: the two lambdas below dereference it, so they must not be
    // called when this is false.
    const bool viewCam = cam && (camType == CamType::FORWARD || camType == CamType::LEFT_SIDE ||
                                 camType == CamType::RIGHT_SIDE);
    const Vector3 spot = SetUpRules::freeKickSpot(
        ballTrans->position(), shootDir, rotY, viewCam, [cam](float z) { return cam->getMinX(z); },
        [cam](float z) { return cam->getMaxX(z); });
    const Vector3 toBall = StateUtil::flat(ballTrans->position() - spot);
    if (isPlayerControl) {
        s->kickerPosBeforeRevive = spot;
        StateUtil::face(*myTrans, toBall);
        // Read after the turn above, so that the stored rotation belongs to the stored spot.
        s->kickerRotBeforeRevive = myTrans->rotation();
    } else if (s->kickerPosBeforeRevive != Vector3::zero && s->reviveTime > 0) {
        // On a revive the first placement brings back the last aimed spot and rotation and
        // returns, so the freshly computed spot does not overwrite them.
        myTrans->setRotation(s->kickerRotBeforeRevive);
        myTrans->setPosition(s->kickerPosBeforeRevive);
        return;
    } else {
        StateUtil::face(*myTrans, ballTrans->position() - myTrans->position());
    }
    myTrans->setPosition(spot);
}

void ShootFreeKickAI::beginShoot() {
    _running = true;
    startToRun();
    if (KickSession* s = KickSession::instance()) s->isWatingFreeKickControl = false;
}

void ShootFreeKickAI::startToRun() {
    if (playerAct) playerAct->setAniControlBySpeed(true);
    if (ballTrans) startForward = StateUtil::flat(ballTrans->position() - myTrans->position()).normalized();
    // The run moves him by setting a velocity, so the body must not stay kinematic.
    if (myRig) myRig->setIsKinematic(false);
    if (KickSession* s = KickSession::instance()) s->lastHitBallPlayer = gameObject();
    startRoutine(run());
}

engine::Routine ShootFreeKickAI::run() {
    for (;;) {
        co_await NotPause();
        // Tested after each wait, since the state may have been replaced or the ball lost while
        // the routine slept.
        if (_replaced || !ballTrans || !player) co_return;
        const Vector3 toBall = StateUtil::flat(ballTrans->position() - myTrans->position());
        if (toBall.magnitude() <= REACH) {
            // The calls name their classes on purpose. This class's own setShootAniName is empty,
            // and its beginShoot would start another run instead of the strike. The name comes
            // first because the strike's length is looked up by it.
            ShootLowAI::setShootAniName();
            ShootAI::beginShoot();
            if (myRig) myRig->setVelocity(Vector3::zero);
            co_return;
        }
        StateUtil::face(*myTrans, toBall);
        // With a maxSpd of 5 the cap is 4.5 m/s, reached from rest after 0.225 s.
        nowSpd = engine::Mathf::Min(nowSpd + RUN_ACCELERATION * engine::Time::deltaTime(),
                                    RUN_SPD * player->maxSpd);
        if (myRig) myRig->setVelocity(toBall.normalized() * nowSpd);
        co_await engine::nextFrame();
    }
}

float ShootFreeKickAI::getShootEndReactTime() {
    const KickSession* s = KickSession::instance();
    // A team list with a single entry gives the longest wait, whatever _reactFaster says.
    if (s && s->teamMates.size() == 1) return 6;
    return _reactFaster ? 1.35f : 2.25f;
}

void ShootFreeKickAI::adjustMoveRotation() {
    const Vector3 toGoal = StateUtil::flat(GameConfig::doorPos - myTrans->position());
    // Standing on the goal centre leaves no direction to look in. Otherwise a frame of 0.02 s
    // covers a tenth of the remaining turn.
    if (toGoal.normalized() == Vector3::zero) return;
    myTrans->setRotation(engine::Quaternion::Lerp(
        myTrans->rotation(), engine::Quaternion::LookRotation(toGoal), 5 * engine::Time::deltaTime()));
}
