/*
 * Strikes the ball with the back turned to the goal, on top of the timing in ShootAI. The turn is
 * spread over the wait for the ball, the animation is picked from the body and the meeting point,
 * and at contact the ball is put by the striking shoe.
 */
#include "ai/shot/ShootBicycleAI.h"

#include "ai/KickCommands.h"
#include "ai/shot/GroundShotRules.h"
#include "ai/shot/StateUtil.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/GameConfig.h"
#include "core/KickReferee.h"
#include "core/KickSession.h"
#include "engine/core/Time.h"

void ShootBicycleAI::start() {
    ShootAI::start();
    needRestrainAngle = true;
}

void ShootBicycleAI::onStartPrepare() {
    ShootAI::onStartPrepare();
    // The base call must come first, as it sets _startTime. With the ball due in 1 s and contact
    // at 0.15 s, about 0.85 s remain for the turn.
    const float remaining = estAcceptBallReachTime - (engine::Time::time() - _startTime) - getShootTime();
    StateUtil::faceTween(myTrans.get(), myTrans->position() - GameConfig::doorPos,
                         StrikeRules::vollyTurnTime(remaining));
}

void ShootBicycleAI::initForward() {
    if (const KickSession* s = KickSession::instance()) StateUtil::face(*myTrans, -s->shootDir);
}

void ShootBicycleAI::setShootAniName() {
    _shootAniName = StrikeRules::bicycle(myTrans->position(), estAcceptBallPos);
}

void ShootBicycleAI::onBallArriveFoot() {
    // realShoot() does not wait for this call; for an incoming ball it lands during the wait for
    // the player's input.
    invoke(
        "setBallPos", [this] { setBallPos(); }, 0.01f);
}

void ShootBicycleAI::setBallPos() {
    engine::Transform* foot = StateUtil::shoe(basePlayer.get(), _shootAniName == "ShootBicycle_L");
    if (!foot || !ballRig || !ballTrans) return;
    ballRig->setPosition(foot->position() + (GameConfig::doorPos - myTrans->position()).normalized() * 0.35f);
    KickCommands::showGetBallEffect(ballTrans->position());
}

void ShootBicycleAI::onGameSessionReset() {
    if (KickSession* s = KickSession::instance()) s->usingHead = true;
}

bool ShootBicycleAI::checkCanTouchBall() {
    const KickSession* s = KickSession::instance();
    if (!s || !ballTrans) return false;
    // A verdict skips the reach test, even when it is true.
    if (const std::optional<bool> verdict = shotCountVerdict(*s)) return *verdict;
    if (StateUtil::flatDis(ballTrans->position(), myTrans->position()) > 1.3f) return false;
    // The referee runs before the base test so that a loss it records would count in this contact.
    if (KickReferee* referee = KickReferee::instance()) referee->checkIsOutOfCam();
    return baseCanTouchBall();
}
