/*
 * Turns the kicker to the goal while the ball is in the air and strikes it at mid height. The
 * expected contact point picks the clip, and the clip's name picks the shoe towards which the ball
 * is drawn. The touch test asks the shot count first, then measures reach, height and angle.
 */
#include "ai/shot/ShootVollyAI.h"

#include "ai/KickCommands.h"
#include "ai/shot/GroundShotRules.h"
#include "ai/shot/StateUtil.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/GameConfig.h"
#include "core/KickReferee.h"
#include "core/KickSession.h"
#include "core/RandomWatchBall.h"
#include "engine/core/Time.h"

using engine::Vector3;

void ShootVollyAI::start() {
    ShootAI::start();
    needRestrainAngle = true;
}

void ShootVollyAI::onStartPrepare() {
    ShootAI::onStartPrepare();
    // Time until the swing is due; it can be negative for a late start, and vollyTurnTime makes
    // the tween's length from it.
    const float remaining = estAcceptBallReachTime - (engine::Time::time() - _startTime) - getShootTime();
    StateUtil::faceTween(myTrans.get(), GameConfig::doorPos - myTrans->position(),
                         StrikeRules::vollyTurnTime(remaining));
}

void ShootVollyAI::setShootAniName() {
    _shootAniName = StrikeRules::volly(myTrans->position(), estAcceptBallPos);
    auto* watch = gameObject()->addComponent<RandomWatchBall>();
    watch->duration = 1;
    watch->delayRatio = 0.1f;
    watch->spd = 3;
}

void ShootVollyAI::onBallArriveFoot() {
    invoke(
        "setBallPos", [this] { setBallPos(); }, 0.01f);
}

void ShootVollyAI::setBallPos() {
    engine::Transform* foot = StateUtil::shoe(basePlayer.get(), _shootAniName == "ShootVolly_L");
    if (!foot || !ballRig || !ballTrans) return;
    // Aims 0.35 m goalwards of the shoe; the ball then covers half the way there, which softens
    // the jump.
    const Vector3 p = foot->position() + (GameConfig::doorPos - myTrans->position()).normalized() * 0.35f;
    ballRig->setPosition((p + ballTrans->position()) * 0.5f);
    KickCommands::showGetBallEffect(ballTrans->position());
}

bool ShootVollyAI::checkCanTouchBall() {
    const KickSession* s = KickSession::instance();
    if (!s || !ballTrans) return false;
    // A verdict from the shot count skips all the tests below, the referee's call included.
    if (const std::optional<bool> verdict = shotCountVerdict(*s)) return *verdict;
    const Vector3 toBall = StateUtil::flat(ballTrans->position() - myTrans->position());
    const float h = toBall.magnitude();
    const float y = ballTrans->position().y;
    if (h > 1.65f || y < 0.25f || y > 1.5f) return false;
    // A ball well off the shot's line is refused when it is also over 1 m away and its arrival was
    // estimated: 120 degrees at 1.2 m fails, at 0.8 m it passes.
    if (Vector3::Angle(toBall, s->shootDir) > 110 && h > 1 && estAcceptBallReachTime != 0) return false;
    // Reached when the ball is within range; its outcome does not enter the answer here.
    if (KickReferee* referee = KickReferee::instance()) referee->checkIsOutOfCam();
    return baseCanTouchBall();
}
