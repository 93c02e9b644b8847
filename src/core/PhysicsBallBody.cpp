/*
 * Forwards the ball's motion calls to the physics components found at awake, while the position
 * goes through the transform. With no Rigidbody, reads give zero or non-kinematic and writes do
 * nothing, so a badly set up ball logs an error and carries on.
 */
#include "core/PhysicsBallBody.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using engine::Vector3;

void PhysicsBallBody::awake() {
    _rig = getComponent<engine::Rigidbody>();
    _collider = getComponent<engine::SphereCollider>();
    if (!_rig || !_collider)
        engine::Log::error("PhysicsBallBody: the ball needs a Rigidbody and a SphereCollider");
}

Vector3 PhysicsBallBody::position() const {
    return transform()->position();
}

void PhysicsBallBody::setPosition(Vector3 p) {
    transform()->setPosition(p);
}

Vector3 PhysicsBallBody::velocity() const {
    return _rig ? _rig->velocity() : Vector3::zero;
}

void PhysicsBallBody::setVelocity(Vector3 v) {
    if (_rig) _rig->setVelocity(v);
}

Vector3 PhysicsBallBody::angularVelocity() const {
    return _rig ? _rig->angularVelocity() : Vector3::zero;
}

void PhysicsBallBody::setAngularVelocity(Vector3 w) {
    if (_rig) _rig->setAngularVelocity(w);
}

bool PhysicsBallBody::isKinematic() const {
    return _rig && _rig->isKinematic();
}

void PhysicsBallBody::setKinematic(bool on) {
    if (_rig) _rig->setIsKinematic(on);
}

// The bounds are empty while the collider is off; its shape still has its size.
float PhysicsBallBody::colliderWidth() const {
    // Zero here means no collider was found, so a caller should check the width before dividing by
    // it.
    if (!_collider) return 0;
    if (_collider->isActiveAndEnabled()) return _collider->bounds().size().x;
    // Twice the radius, to match the full width the bounds give: 0.11 becomes 0.22.
    return _collider->worldShape().radius * 2.0f;
}
