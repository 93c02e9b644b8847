/*
 * Chooses a high strike's animation from the shot, the body's right side and the ball; without a
 * session his facing stands in for the shot.
 */
#include "ai/shot/ShootTallAI.h"

#include "ai/shot/StateUtil.h"
#include "core/KickSession.h"

void ShootTallAI::setShootAniName() {
    const KickSession* s = KickSession::instance();
    const engine::Vector3 shot = s ? StateUtil::flat(s->shootDir) : myTrans->forward();
    const float ballX = ballTrans ? ballTrans->position().x : 0.0f;
    _shootAniName =
        StrikeRules::tall(shot, StateUtil::flat(myTrans->right()), estAcceptBallReachTime > 0, ballX);
}
