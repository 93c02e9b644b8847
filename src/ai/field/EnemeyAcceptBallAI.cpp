#include "ai/field/EnemeyAcceptBallAI.h"

#include "ai/shot/KickBallOutAI.h"
#include "core/APlayer.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "engine/math/Vector3.h"

void EnemeyAcceptBallAI::init() {
    if (KickSession* session = KickSession::instance(); session && !session->isWin())
        session->setWillLose(true);
    if (BallBody* b = ballRig.get(); b && !b->isKinematic()) {
        const engine::Vector3 v = b->velocity();
        b->setVelocity({0, v.y, 0});
    }
    if (player) player->setAI<KickBallOutAI>()->init();
}
