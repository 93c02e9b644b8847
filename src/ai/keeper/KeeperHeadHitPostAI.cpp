/*
 * Moves the keeper to the goalpost on his side of the centre, then stops him and plays the leaning
 * clip once. init() picks the post; update() steers there each frame until _there ends the work.
 */
#include "ai/keeper/KeeperHeadHitPostAI.h"

#include "core/AniControler.h"
#include "core/GameConfig.h"
#include "core/MatchHelper.h"

using engine::Vector3;

void KeeperHeadHitPostAI::init() {
    setAniBySpeed(true);
    setMoveType(PlayerActForKeeper::IDLE_MOVE);
    const Vector3 side = myPos().x < GameConfig::doorPos.x ? Vector3::left : Vector3::right;
    _target = GameConfig::doorPos + side * (GameConfig::doorWidth / 2);
}

void KeeperHeadHitPostAI::update() {
    if (checkPaused() || _there || !keeper || !moveComp) return;
    moveComp->moveUpdate(_target, 0.88f * keeper->maxSpd, 0.3f, ArriveMoveEnum::PRE_DECELERATE);
    // Height is left out, so only the distance along the ground counts.
    if (MatchHelper::getNoYVec(_target - myPos()).magnitude() < 0.6f) {
        myRig->setVelocity(Vector3::zero);
        setAniBySpeed(false);
        if (player->ani) player->ani->crossFade("KeeperSadPost", 0.15f);
        _there = true;
    }
}
