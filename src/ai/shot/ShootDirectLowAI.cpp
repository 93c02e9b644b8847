/*
 * Turns the kicker to the goal in the time left before his swing, then meets a low ball with the
 * shoe named by the animation. That name must be set before the contact, because the ball's
 * correction reads it. The touch test is separate and lets the session's shot count overrule
 * distance and height.
 */
#include "ai/shot/ShootDirectLowAI.h"

#include "ai/shot/GroundShotRules.h"
#include "ai/shot/StateUtil.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "engine/core/Time.h"
#include "services/SoundManager.h"

using engine::Vector3;

void ShootDirectLowAI::start() {
    ShootAI::start();
    needRestrainAngle = true;
}

void ShootDirectLowAI::onStartPrepare() {
    ShootAI::onStartPrepare();
    // What is left once the swing's own length is taken off, so the turn ends as the swing is due.
    // With arrival at 1.0 s, 0.3 s elapsed and a 0.4 s swing, 0.3 s remain; at zero or below he
    // snaps round.
    const float remaining = estAcceptBallReachTime - (engine::Time::time() - _startTime) - getShootTime();
    const Vector3 toGoal = GameConfig::doorPos - myTrans->position();
    if (remaining > 0)
        StateUtil::faceTween(myTrans.get(), toGoal, remaining);
    else
        StateUtil::face(*myTrans, toGoal);
}

void ShootDirectLowAI::setShootAniName() {
    const KickSession* s = KickSession::instance();
    _shootAniName = StrikeRules::directLow(myTrans->position(), s ? s->shootDir : myTrans->forward());
}

void ShootDirectLowAI::onBallArriveFoot() {
    invoke(
        "setBallPos", [this] { setBallPos(); }, 0.01f);
}

void ShootDirectLowAI::setBallPos() {
    const bool left = !_shootAniName.empty() && _shootAniName.back() == 'L';
    engine::Transform* foot = StateUtil::shoe(basePlayer.get(), left);
    if (!foot || !ballRig || !ballTrans) return;
    const Vector3 p = foot->position() + (GameConfig::doorPos - myTrans->position()).normalized() * 0.45f;
    // The ball goes halfway to a point 0.45 m goalwards of the shoe: one 0.6 m away from it moves
    // 0.3 m.
    ballRig->setPosition((p + ballTrans->position()) * 0.5f);
    SoundManager::playSound(SoundManager::getBall, 0, 1, 1);
}

bool ShootDirectLowAI::checkCanTouchBall() {
    const KickSession* s = KickSession::instance();
    if (!s || !ballTrans) return false;
    // A verdict here is final either way; the reach limits below apply when there is none.
    if (const std::optional<bool> verdict = shotCountVerdict(*s)) return *verdict;
    if (StateUtil::flatDis(ballTrans->position(), myTrans->position()) > 1.65f ||
        ballTrans->position().y > 1.5f)
        return false;
    return baseCanTouchBall();
}
