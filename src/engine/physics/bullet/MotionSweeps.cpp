/*
 * Sweeps shapes along this step's moves to find contacts that Bullet's test at the starting poses
 * would miss. For a fast dynamic body, freeFraction sweeps a sphere and returns the share of the
 * move up to the first solid. For moving kinematic colliders, predictKinematicContacts collects
 * hits on dynamic bodies in the shared hits_ list and turns each into a one-step manifold. Both
 * sweeps filter twice, by whole object and then by the collider that was hit.
 */
#include "engine/physics/bullet/MotionSweeps.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/EngineDynamicsWorld.h"
#include "engine/physics/bullet/PairRules.h"

namespace engine {
namespace {

// A sweep hit closer than this (m) is a contact already there: the solver has
// it. A clamped move also goes this far past the obstacle's surface, so the
// next step surely sees the contact (compound children skip exact touches).
constexpr float kTouchingSlack = 5e-4f;

// Bullet's sweep reports a compound's child in the triangle index. A plain shape may have no info
// at all and gives -1, which colliderAt copes with.
int childIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// The continuous sweep of a fast body: the first solid it would meet, moving toward it.
struct CcdCallback final : btCollisionWorld::ConvexResultCallback {
    CcdCallback(const BodyProxy& body, const btVector3& move)
        : self(&body), motion(move), length(move.length()) {}
    // Its own body would be an overlapping start, which costs Bullet a penetration solve.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectTag* other = tagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other && other->role != ObjectRole::Trigger && objectsInteract(self->tag, *other) &&
               layersMeet(self->tag, *other);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const ObjectTag* other = tagOf(r.m_hitCollisionObject);
        const ColliderProxy* p = colliderAt(r.m_hitCollisionObject, childIndex(r.m_localShapeInfo));
        if (!other || !p || p->trigger || !objectsInteract(self->tag, *other)) return m_closestHitFraction;
        // needsCollision passed the whole object because some layer of it fits, so the child
        // actually hit is checked again.
        if ((self->collidesWith & (1u << p->layer)) == 0) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Hits the body is leaving or sliding along do not stop it, nor do those at its start: on
        // a 0.4 m move a fraction of 0.001 is 0.0004 m, below the slack. Returning without
        // lowering the closest fraction lets a later obstacle still count.
        if (n.dot(motion) >= 0 || r.m_hitFraction * length < kTouchingSlack) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    const BodyProxy* self;
    btVector3 motion;
    btScalar length;
};

// Every dynamic body a moving kinematic collider would run into this step, first touch each.
struct KinematicSweep final : btCollisionWorld::ConvexResultCallback {
    using Hit = MotionSweeps::SweepHit;
    KinematicSweep(const ColliderProxy& mover, const btVector3& move, std::vector<Hit>& into)
        : self(&mover), motion(move), hits(into) {
        // The list belongs to MotionSweeps and is shared by its sweeps, so the previous collider's
        // hits must go first.
        hits.clear();
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectTag* tag = tagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return tag && tag->role == ObjectRole::DynamicBody && tag->body != self->owner &&
               layersMeet(self->tag, *tag);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = childIndex(r.m_localShapeInfo);
        const ColliderProxy* p = colliderAt(r.m_hitCollisionObject, child);
        if (!p || p->trigger || !PhysicsSettings::get().collides(self->layer, p->layer))
            return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(motion) >= 0) return m_closestHitFraction;
        // One entry per object, the nearest: if one child of a compound is hit at 0.6 and another
        // at 0.4, the entry takes the second one's child, point and normal.
        for (Hit& h : hits) {
            if (h.object != r.m_hitCollisionObject) continue;
            if (r.m_hitFraction < h.fraction)
                h = {r.m_hitCollisionObject, child, r.m_hitFraction, r.m_hitPointLocal, n};
            return m_closestHitFraction;
        }
        hits.push_back({r.m_hitCollisionObject, child, r.m_hitFraction, r.m_hitPointLocal, n});
        // The closest fraction is never lowered, so Bullet goes on to report bodies behind the
        // first one.
        return m_closestHitFraction;
    }
    const ColliderProxy* self;
    btVector3 motion;
    std::vector<Hit>& hits;
};

}  // namespace

bool MotionSweeps::nearDynamicBody(const ColliderProxy& p,
                                   const std::vector<BodyProxy*>& dynamicBodies) const {
    // The collider's box where it is, stretched along its move, against each body's box.
    const btBroadphaseProxy* handle = p.object->getBroadphaseHandle();
    // A box spanning x from 0 to 1 that moves by 0.5 is tested as 0 to 1.5. This cheap test spares
    // most colliders the real sweep.
    btVector3 move = p.target.getOrigin() - p.object->getWorldTransform().getOrigin();
    btVector3 lo = handle->m_aabbMin, hi = handle->m_aabbMax;
    lo.setMin(handle->m_aabbMin + move);
    hi.setMax(handle->m_aabbMax + move);
    for (const BodyProxy* b : dynamicBodies) {
        if (b == p.owner) continue;
        const btBroadphaseProxy* other = b->body->getBroadphaseHandle();
        if (TestAabbAgainstAabb2(lo, hi, other->m_aabbMin, other->m_aabbMax) && layersMeet(p.tag, b->tag))
            return true;
    }
    return false;
}

// Bullet only sees contacts already within a hair, so a fast limb would pass
// a ball between two steps: a swept test adds a contact it can close this step.
void MotionSweeps::predictKinematicContacts(const std::vector<std::unique_ptr<ColliderProxy>>& colliders,
                                            const std::vector<BodyProxy*>& dynamicBodies) {
    for (const auto& p : colliders) {
        // The moving flag and the target come from PhysicsScene::moveKinematic, so that must have
        // run for this step. The sweep accepts convex shapes only, which the cast below relies on.
        if (!p->moving || !p->shape()->isConvex() || !nearDynamicBody(*p, dynamicBodies)) continue;
        const btTransform& from = p->object->getWorldTransform();
        KinematicSweep sweep(*p, p->target.getOrigin() - from.getOrigin(), hits_);
        world_.convexSweepTest(static_cast<const btConvexShape*>(p->shape()), from, p->target, sweep);
        for (const SweepHit& h : hits_)
            predictContact(*p, *h.object, h.child, h.fraction, h.point, h.normal);
    }
}

void MotionSweeps::predictContact(ColliderProxy& p, const btCollisionObject& other, int child,
                                  btScalar fraction, const btVector3& point, const btVector3& normal) {
    // Not null here: KinematicSweep keeps a hit only if the same object and child led to a
    // collider.
    const ColliderProxy* o = colliderAt(&other, child);
    btCollisionObject& self = *p.object;
    btVector3 travel = (p.target.getOrigin() - self.getWorldTransform().getOrigin()) * fraction;
    // Only the part of the travel along the normal closes the gap: 0.3 m straight on gives 0.3,
    // but at 60 degrees from the normal it gives 0.15. A positive distance lets the solver close
    // the gap and resist only the motion beyond it.
    btScalar distance = travel.dot(-normal);
    btVector3 onSelf = point + normal * distance;
    btManifoldPoint pt(self.getWorldTransform().invXform(onSelf), other.getWorldTransform().invXform(point),
                       normal, distance);
    pt.m_positionWorldOnA = onSelf;
    pt.m_positionWorldOnB = point;
    // Lets colliderAt find the same child again when contacts are reported.
    pt.m_index1 = child;
    btPersistentManifold* manifold = dispatcher_.getNewManifold(&self, &other);
    // The manifold stores its own copy of the point, so friction and bounce are set on that copy.
    // The contact callback that fills them in for ordinary contacts does not run for this one.
    btManifoldPoint& added = manifold->getContactPoint(manifold->addManifoldPoint(pt, true));
    added.m_combinedFriction = combinedFriction(p.collider->material(), o->collider->material(), false);
    added.m_combinedRestitution = combinedBounciness(p.collider->material(), o->collider->material());
    // A sleeping body has to wake, or the solver would not move it.
    const_cast<btCollisionObject&>(other).activate();
    // The world gives the manifold back to the dispatcher at the start of the next step's
    // prediction.
    world_.addPredictiveManifold(manifold);
}

float MotionSweeps::freeFraction(const btRigidBody& body, const btTransform& to) const {
    const ObjectTag* tag = tagOf(&body);
    if (!tag || !tag->body) return 1.0f;
    // A sphere looks the same however it turns, so the body's rotation is left out and both ends
    // use the identity.
    btSphereShape sphere(body.getCcdSweptSphereRadius());
    btTransform from(btQuaternion::getIdentity(), body.getWorldTransform().getOrigin());
    btTransform end(btQuaternion::getIdentity(), to.getOrigin());
    CcdCallback callback(*tag->body, end.getOrigin() - from.getOrigin());
    world_.convexSweepTest(&sphere, from, end, callback);
    if (callback.m_closestHitFraction >= 1) return 1.0f;
    // The slack becomes a share of the move: over 0.5 m it adds 0.001, so a hit at 0.4 gives
    // 0.401. The length cannot be zero here, as a hit nearer than the slack was refused.
    return std::min(1.0f, callback.m_closestHitFraction + kTouchingSlack / callback.length);
}

}  // namespace engine
