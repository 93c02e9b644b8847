/*
 * Lets a player come to rest and watch the ball until a timer hands him to his next state.
 * update() first gives an opponent the chance to chase, then brakes him, and once he is still sets
 * the stance and checks the time. Setting _replaced or installing another state ends its work, and
 * onReplace() undoes the stance and the look target.
 */
#include "ai/shot/WatchBallAI.h"

#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/keeper/KeeperAI.h"
#include "ai/shot/DefendShootAI.h"
#include "ai/shot/StateUtil.h"
#include "core/APlayer.h"
#include "core/BasePlayer.h"
#include "core/EnemeyCollideBallDetector.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;

void WatchBallAI::init() {
    BaseAI::init();
    _startTime = engine::Time::time();
    if (basePlayer) basePlayer->useBodyParts(false);
    if (playerAct) {
        playerAct->setDefendStand(ballTrans && player && ballTrans->position().y <= player->playerTall &&
                                  !noDefendStand);
        playerAct->setAniControlBySpeed(true);
    }
    // The handler may outlast this state, so it goes through a Ref that is tested at the call
    // instead of a bare this.
    engine::Ref<WatchBallAI> self(this);
    if (getComponent<EnemeyCollideBallDetector>())
        addCollideBallHandler([self] {
            if (self) self->onHitBallCollider();
        });
}

void WatchBallAI::onReplace() {
    BaseAI::onReplace();
    if (playerAct) {
        playerAct->setDefendStand(false);
        playerAct->setLookAtTarget(nullptr);
    }
}

void WatchBallAI::update() {
    if (checkPaused() || _replaced || !player || !ballTrans) return;
    if (!player->grounded || checkNeedChaseBallNow()) return;
    const Vector3 v = myRig ? myRig->velocity() : Vector3::zero;
    // Each update keeps 80% of the speed, so 5 falls below 0.8 after nine updates if nothing else
    // acts on the body. The clock restarts each time, so the wait is measured from the last update
    // in which he was still moving.
    if (StateUtil::flat(v).magnitude() > 0.8f) {
        if (myRig && !myRig->isKinematic()) myRig->setVelocity(v * 0.8f);
        _startTime = engine::Time::time();
        if (playerAct) playerAct->setDefendStand(false);
        if (moveComp) moveComp->rotateToDirection(v, 3);
        return;
    }
    if (myRig && !myRig->isKinematic()) myRig->setVelocity(Vector3::zero);
    if (playerAct) {
        const Vector3 toBall = StateUtil::flat(ballTrans->position() - myTrans->position());
        // The stance needs a ball no higher than he is and within 70 degrees of his facing, to
        // either side.
        playerAct->setDefendStand(ballTrans->position().y <= player->playerTall &&
                                  Vector3::Angle(StateUtil::flat(myTrans->forward()), toBall) < 70);
        playerAct->setLookAtTarget(ballTrans.get());
    }
    if (time > 0 && engine::Time::time() - _startTime > time) {
        if (player->isKeeper)
            StateUtil::install<KeeperAI>(*player);
        else
            StateUtil::install<PlayerRestoreAI>(*player);
    }
}

// True means EnemeyPlayerAI has taken over, so update() must return at once. It applies to
// opponents in a 1v1 pass level after exactly one shot.
bool WatchBallAI::checkNeedChaseBallNow() {
    if (player->isFriend()) return false;
    const KickLevelData* level = LevelDataGenerator::data();
    const KickSession* s = KickSession::instance();
    if (!level || !level->is1v1Pass() || !s || s->shootedNum != 1) return false;
    if (ballTrans->position().z < myTrans->position().z) return false;
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    const int order = status ? status->getNearBallEnemeyOrder(gameObject()) : -1;
    // Orders 0 and 1 pass, the two opponents nearest the ball; -1 stands for no status.
    if (order < 0 || order >= 2) return false;
    auto* chase = player->setAI<EnemeyPlayerAI>();
    // These fields are set before init(), so the chase starts with no reaction delay factor and at
    // half his top speed.
    chase->reactTimeMultiper = 0;
    chase->moveCompInitSpd = 0.5f * player->maxSpd;
    chase->init();
    return true;
}

void WatchBallAI::onHitBallCollider() {
    if (player && player->isFriend()) return;
    onEnemeyTouchedBall(*this, _hitted);
}
