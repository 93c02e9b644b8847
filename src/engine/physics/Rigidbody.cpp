/*
 * Splits a body's state between this component and its Bullet body. Velocities live in the Bullet
 * body while it is simulated and in the component's fields otherwise, and the accessors choose the
 * side. Forces and torques only add up in pending fields here, for the next step to use. Enabling
 * and disabling add the body to the scene and remove it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/PhysicsScene.h"

namespace engine {
namespace {

// Null stands for no proxy, a proxy marked dirty or one without a Bullet body; callers then use
// the component's fields or do nothing.
btRigidBody* simulated(BodyProxy* proxy) {
    return proxy && !proxy->dirty ? proxy->body.get() : nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() {
    // Without a proxy there is nothing to take out, and the world is not even looked up.
    if (!proxy_) return;
    if (PhysicsScene* scene = PhysicsScene::of(world())) scene->removeBody(*this);
}

void Rigidbody::onEnable() {
    if (PhysicsScene* scene = PhysicsScene::of(world())) scene->addBody(*this);
}

void Rigidbody::onDisable() {
    if (PhysicsScene* scene = PhysicsScene::of(world())) scene->removeBody(*this);
}

void Rigidbody::changed() {
    if (!proxy_) return;
    if (PhysicsScene* scene = PhysicsScene::of(world())) scene->bodyChanged(*this);
}

void Rigidbody::setMass(float mass) {
    mass_ = mass;
    changed();
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    // The scene is told before the velocities are cleared, so anything that call stores in them is
    // wiped as well.
    changed();
    // A body coming back from kinematic starts at rest.
    if (kinematic) velocity_ = angularVelocity_ = Vector3::zero;
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    // Bullet does not move a sleeping body, so without waking it the new gravity setting would
    // show no effect.
    if (btRigidBody* body = simulated(proxy_)) body->activate(true);
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    if (!proxy_) return;
    if (PhysicsScene* scene = PhysicsScene::of(world())) scene->applyConstraints(*proxy_);
}

void Rigidbody::setFreezeRotation(bool freeze) {
    // All three rotation bits are cleared first and the position bits are left alone. With
    // position y and rotation x frozen (4 + 16 = 20), freezing gives 4 + 112 = 116 and unfreezing
    // gives 4.
    int bits = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
    if (freeze) bits |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
    setConstraints(static_cast<RigidbodyConstraints>(bits));
}

Vector3 Rigidbody::velocity() const {
    if (kinematic_) return Vector3::zero;
    if (btRigidBody* body = simulated(proxy_)) return fromBt(body->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(Vector3 v) {
    if (kinematic_) return;
    if (btRigidBody* body = simulated(proxy_)) {
        body->setLinearVelocity(toBt(v));
        body->activate(true);
    } else {
        // Only one side is written: while the body is simulated the stored value may be stale, and
        // velocity() does not read it.
        velocity_ = v;
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (kinematic_) return Vector3::zero;
    if (btRigidBody* body = simulated(proxy_)) return fromBt(body->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vector3 w) {
    if (kinematic_) return;
    if (btRigidBody* body = simulated(proxy_)) {
        body->setAngularVelocity(toBt(w));
        body->activate(true);
    } else {
        angularVelocity_ = w;
    }
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}

void Rigidbody::setPosition(Vector3 p) {
    transform()->setPosition(p);
}

Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::setRotation(Quaternion r) {
    transform()->setRotation(r);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            // Divided at call time, so a later setMass does not alter it. An impulse of 10 on mass
            // 2 adds 5 m/s; a mass of zero or less counts as 1.
            velocityChange_ += force / (mass_ > 0 ? mass_ : 1.0f);
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += force;
            break;
    }
    // Wakes the body so that a sleeping one takes part in the step that uses the sums.
    wakeUp();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            angularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            // Not divided here as the linear impulse is: turning it into angular velocity takes
            // the body's inertia, not just its mass.
            angularImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            angularVelocityChange_ += torque;
            break;
    }
    wakeUp();
}

bool Rigidbody::isSleeping() const {
    btRigidBody* body = simulated(proxy_);
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::sleep() {
    btRigidBody* body = simulated(proxy_);
    if (!body) return;
    // Zeroed before sleeping, so the body does not resume its old motion when it is woken.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    if (btRigidBody* body = simulated(proxy_)) body->activate(true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    const Transform& t = *transform();
    // The offset is in the body's own axes, so it is rotated, but not scaled, before being added.
    // Outside the simulation the transform's position stands in.
    if (simulated(proxy_)) return t.position() + t.rotation() * fromBt(proxy_->centerOfMass);
    return t.position();
}

}  // namespace engine
