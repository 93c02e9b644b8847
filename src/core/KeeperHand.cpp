#include "core/KeeperHand.h"

void KeeperHand::onCollisionEnter(const engine::Collision&) {
    // A copy: the handler may hand the keeper over and so clear itself.
    if (HitDelegate handler = onHitBallHandler) handler(*this);
}

void KeeperHand::onCollisionExit(const engine::Collision&) {
    if (HitDelegate handler = onHitBallExitHandler) handler(*this);
}
