/*
 * The overrides feed the inherited run with its start, target, speed and timing, and onHitBall
 * turns its end into a shot. The body's collider and gravity are switched off in initPlayer and
 * must come back on by one of two ways, onHitBall or onReplace. The direction of the lay-off is
 * read from the teammate currently in FreeKickCopAI.
 */
#include "ai/shot/RunToBallToFreeKickShootAI.h"

#include "ai/KickCommands.h"
#include "ai/shot/FreeKickCopAI.h"
#include "ai/shot/StateUtil.h"
#include "controls/FakeMovingBall.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;

void RunToBallToFreeKickShootAI::start() {
    RunToBallToAcceptAI::start();
    DelayCall::call(
        [] {
            KickSession* s = KickSession::instance();
            if (s && !s->onRecieveBallHandler.empty()) s->onRecieveBallHandler.invoke();
        },
        CALL_DELAY);
}

int RunToBallToFreeKickShootAI::getBallYType() {
    return FakeMovingBall::USE_BOTTOM_Y;
}

// The lay-off comes from the partner.
Vector3 RunToBallToFreeKickShootAI::getBallMoveDir() {
    const KickSession* s = KickSession::instance();
    if (s) {
        for (const auto& mate : s->teamMates) {
            const APlayer* p = mate ? mate->getComponent<APlayer>() : nullptr;
            if (p && p->currentAIAs<FreeKickCopAI>())
                return StateUtil::flat(mate->transform()->position() - myTrans->position());
        }
    }
    // With no such partner, the ball is taken to move along the world's right axis.
    return Vector3::right;
}

Vector3 RunToBallToFreeKickShootAI::getBallTargetPos() {
    return ballTrans->position();
}

float RunToBallToFreeKickShootAI::getRunSpd() {
    return 0.8f * player->maxSpd;
}

// Places the kicker behind the ball on the line from the goal, shifted half a metre sideways
// according to the sign of the level's ball x. With a come time of 0.6 s and a maxSpd of 10 he
// starts 0.6 * 10 * 0.9 = 5.4 m back, and his run ends 0.7 m short of the ball.
void RunToBallToFreeKickShootAI::initPlayer() {
    const Vector3 p = StateUtil::flat(ballTrans->position());
    const Vector3 goal = StateUtil::flat(GameConfig::doorPos);
    const Vector3 a = (p - goal).normalized();
    const Vector3 s = (-Vector3::Cross(goal - p, Vector3::up)).normalized();
    const KickLevelData* level = LevelDataGenerator::data();
    const float side = level && level->ballPos.x > 0 ? 0.5f : -0.5f;
    myTrans->setPosition(p + a * (getBallComeTime() * player->maxSpd * 0.9f) + s * side);
    StateUtil::face(*myTrans, p - myTrans->position());
    _startPos = StateUtil::flat(myTrans->position());
    _targetPos = p + a * 0.7f;
    useBodyPhysics(false);
}

void RunToBallToFreeKickShootAI::onHitBall() {
    // Restored before the session check, so the early return cannot leave the body without its
    // collider.
    useBodyPhysics(true);
    KickSession* session = KickSession::instance();
    if (!session) return;
    session->lastHitBallPlayer = gameObject();
    session->setHoldingBallTeamMate(gameObject());
    if (ball) ball->resetKinematic();
    if (FakeMovingBall* pass = fakeBall.get()) {
        // The real ball takes over 90% of the pass velocity, read before OnDone ends the pass.
        if (ballRig) ballRig->setVelocity(pass->ballVel() * 0.9f);
        pass->OnDone();
    }
    shoot();
}

void RunToBallToFreeKickShootAI::onReplace() {
    RunToBallToAcceptAI::onReplace();
    // After a normal hit the flag is already clear, so only an interrupted run is restored here.
    if (_bodyPhysicsOff) useBodyPhysics(true);
}

void RunToBallToFreeKickShootAI::useBodyPhysics(bool on) {
    _bodyPhysicsOff = !on;
    if (player && player->rootCollider) player->rootCollider->setEnabled(on);
    // Gravity goes off together with the collider, as a body without one could sink through the
    // ground.
    if (myRig) myRig->setUseGravity(on);
}

void RunToBallToFreeKickShootAI::shoot() {
    if (player) KickCommands::setAutoShoot(*player, _targetPos, aniTime, nullptr);
}
