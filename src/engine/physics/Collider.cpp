/*
 * Ties a collider's life cycle to the PhysicsScene of its world: enabling adds it, disabling
 * removes it, and shape edits are forwarded while it has a proxy. Geometry queries rebuild the
 * world shape from shapeDesc() and the transform on each call.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/PhysicsScene.h"

namespace engine {

Collider::~Collider() {
    // Normally gone in onDisable; this covers a collider freed without its hooks.
    if (!proxy_) return;
    // The derived part is already destroyed here, so shapeDesc() can no longer be called on this
    // collider.
    if (PhysicsScene* scene = PhysicsScene::of(world())) scene->removeCollider(*this);
}

void Collider::onEnable() {
    if (PhysicsScene* scene = PhysicsScene::of(world())) scene->addCollider(*this);
}

void Collider::onDisable() {
    if (PhysicsScene* scene = PhysicsScene::of(world())) scene->removeCollider(*this);
}

void Collider::onDestroy() {
    if (PhysicsScene* scene = PhysicsScene::of(world())) scene->colliderDestroyed(*this);
}

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::shapeChanged() {
    // Without a proxy there is nothing to update.
    if (!proxy_) return;
    if (PhysicsScene* scene = PhysicsScene::of(world())) scene->colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // A clean proxy already knows its owner; a dirty or absent one may not match the hierarchy, so
    // the parents are searched instead.
    if (proxy_ && !proxy_->dirty) return proxy_->owner ? proxy_->owner->rigidbody : nullptr;
    return getComponentInParent<Rigidbody>();
}

WorldShape Collider::worldShape() const {
    return makeWorldShape(shapeDesc(), *transform());
}

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled()) return Bounds();
    return shapeBounds(worldShape());
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    return closestPoint(worldShape(), position);
}

}  // namespace engine
