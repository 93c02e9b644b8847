/*
 * Picks an animation and direction from the player's facing, speed and the ball's side, nudges the
 * ball towards the chosen foot and strikes, all within init. The name chosen by setShootAniName
 * drives both the animation and the foot used by setBallPos, so it has to come first.
 */
#include "ai/shot/DirectShootNearAI.h"

#include "ai/shot/StateUtil.h"
#include "ai/shot/StrikeRules.h"
#include "controls/AutoSetUrgentShootDataCommand.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/PlayerAct.h"

using engine::Vector3;

void DirectShootNearAI::init() {
    if (playerAct) playerAct->setAniControlBySpeed(false);
    missDis = 1.6f;
    setShootAniName();
    // bestDir was filled in by setShootAniName just above and would still hold its default if the
    // two calls were swapped.
    if (ballTrans) AutoSetUrgentShootDataCommand().excute(player.get(), ballTrans->position(), bestDir);
    if (player && player->ani && player->ani->animator()) {
        player->ani->setEnable(false);
        player->ani->setEnable(true);
    }
    playAni();
    // Taken after setShootAniName has scaled the velocity, so initVel is the reduced speed and not
    // the approach speed.
    if (myRig) initVel = myRig->velocity();
    // Called directly, with no wait for the ball to come.
    onBallArrive();
}

void DirectShootNearAI::setShootAniName() {
    const Vector3 body = myTrans->position();
    const Vector3 r = StrikeRules::goalRight(body);
    const Vector3 b = ballTrans ? ballTrans->position() : body;
    // With goalRight along +x and the ball 0.3 to his left, the distances are 0.7 and 1.3, so the
    // side is left. A tie counts as right.
    const bool leftSide = StateUtil::flatDis(b, body - r) < StateUtil::flatDis(b, body + r);
    const float v = StateUtil::flatSpeed(*this);
    const StrikeRules::NearChoice c = StrikeRules::nearShot(StateUtil::flat(myTrans->forward()),
                                                            StateUtil::flat(myTrans->right()), v, leftSide);
    _shootAniName = c.name;
    bestDir = c.bestDir;
    if (myRig) myRig->setVelocity(myRig->velocity() * c.velocityScale);
}

void DirectShootNearAI::onBallArrive() {
    // The ball is moved before the strike so that it leaves from beside the foot.
    setBallPos();
    strike();
}

void DirectShootNearAI::setBallPos() {
    if (!ballRig || !ballTrans) return;
    engine::Transform* foot = nullptr;
    Vector3 point;
    if (_shootAniName == "ShootNearForward_L") {
        foot = StateUtil::shoe(basePlayer.get(), true);
        if (foot) point = foot->position() + myTrans->right() * 0.3f;
    } else if (_shootAniName == "ShootNearForward_R") {
        foot = StateUtil::shoe(basePlayer.get(), false);
        if (foot) point = foot->position() - myTrans->right() * 0.3f;
    } else {
        foot = StateUtil::shoe(basePlayer.get(), !_shootAniName.empty() && _shootAniName.back() == 'L');
        if (foot) point = foot->position() + myTrans->forward() * 0.45f;
    }
    // Going only halfway softens the jump: a ball 0.4 from the wanted point moves 0.2. If no shoe
    // was found, it stays where it is.
    if (foot) ballRig->setPosition((point + ballTrans->position()) * 0.5f);
}
