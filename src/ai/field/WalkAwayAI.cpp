/*
 * Waits a random delay, then drives the rigidbody along targetDir with spd ramping up, until the
 * distance to the goal line sets _dcc. From then on the velocity decays update by update, and once
 * it is nearly gone KickCommands::setWinOrLose ends the walk.
 */
#include "ai/field/WalkAwayAI.h"

#include <algorithm>

#include "ai/KickCommands.h"
#include "ai/field/FieldAI.h"
#include "core/GameConfig.h"
#include "core/Layers.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

void WalkAwayAI::init() {
    BaseAI::init();
    if (myRig) myRig->setIsKinematic(false);
    if (player && player->rootCollider) player->rootCollider->setEnabled(true);
    gameObject()->setLayer(Layers::getLayerMask(Layers::ONLY_COLLIDE_GROUND));
    _startTime = engine::Time::time();
    delay = engine::Random::Range(0.1f, 1.0f);
}

void WalkAwayAI::start() {
    BaseAI::start();
    if (playerAct) {
        playerAct->Reset();
        playerAct->setAniControlBySpeed(true);
    }
}

void WalkAwayAI::update() {
    if (_replaced || !player || !myRig) return;
    if (engine::Time::time() - _startTime < delay) return;
    if (!_dcc) {
        // From rest, 8 m/s² reaches the 0.9 m/s cap in about 0.11 s.
        spd = std::min(spd + WALK_ACCEL * engine::Time::deltaTime(), WALK_SPD);
        myRig->setVelocity(fieldai::flat(targetDir).normalized() * spd);
        if (moveComp) moveComp->rotateToDirection(targetDir, 4);
        // Measured along z alone, so a player already past the goal line brakes as well.
        if (GameConfig::doorPos.z - myTrans->position().z <= NEAR_GOAL_LINE) {
            if (playerAct) playerAct->setAniControlBySpeed(false);
            _dcc = true;
        }
    } else {
        // The decay is per update, not per second: from 0.9 m/s it takes about 21 updates to fall
        // to 0.1.
        myRig->setVelocity(myRig->velocity() * 0.9f);
        if (myRig->velocity().magnitude() <= 0.1f) {
            KickCommands::setWinOrLose(*player, false);
            // The call above may put another state on this body, which then must not be pushed
            // about from here.
            if (_replaced) return;
        }
    }
    avoidOverlapWithPlayers(0.6f);
}
