/*
 * Passes a ball's collision on to the goal net with this part's type, judging by the first
 * contact's collider alone.
 */
#include "core/NetCollider.h"

#include "core/GoalNet.h"
#include "engine/physics/Collision.h"

void NetCollider::onCollisionEnter(const engine::Collision& collision) {
    if (collision.contacts.empty()) return;
    engine::Collider* other = collision.contacts.front().otherCollider.get();
    if (!other || !other->compareTag(BALL_TAG)) return;
    if (GoalNet* net = getComponentInParent<GoalNet>()) net->onHitNet(type);
}
