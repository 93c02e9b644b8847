/*
 * Decides which objects may collide and how their contacts behave. PairFilter tests whole objects
 * when their boxes overlap, by role and by layer masks; childShapesCollide then tests single
 * children of compounds. When a contact is added, combineMaterials sets its friction and bounce
 * from the two materials and the sliding speed. dropStaleSphereContacts runs after detection and
 * thins out old points.
 */
#include "engine/physics/bullet/PairRules.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace engine {
namespace {

// Below this sliding speed (m/s) a contact counts as sticking and takes static friction.
constexpr btScalar kStickingSpeed = 0.05f;
// A contact further than this share of the radius from the sphere's point
// nearest the other side is left over from an earlier step.
constexpr btScalar kStaleShare = 0.01f;

bool layersCollide(const ColliderProxy* a, const ColliderProxy* b) {
    // A shape without a collider is let through, leaving the decision to the other tests.
    return !a || !b || PhysicsSettings::get().collides(a->layer, b->layer);
}

// The layers an object's solids sit on, and the layers they collide with.
struct LayerReach {
    std::uint32_t on;
    std::uint32_t with;
};

LayerReach reachOf(const ObjectTag& t) {
    if (t.single) {
        auto layer = static_cast<std::size_t>(t.single->layer);
        // Layer 3 gives the bit 8. If that layer ignores only layer 5, its reach is every bit but
        // 32.
        return {1u << layer, ~PhysicsSettings::get().ignore[layer]};
    }
    if (t.body) return {t.body->layersOn, t.body->collidesWith};
    // An object with neither collider nor body meets every layer.
    return {~0u, ~0u};
}

bool childShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    return layersCollide(static_cast<const ColliderProxy*>(a->getUserPointer()),
                         static_cast<const ColliderProxy*>(b->getUserPointer()));
}

btVector3 pointVelocity(const btCollisionObject* object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(object);
    // Kinematic colliders are rigid bodies too, so they give the velocity set for this step;
    // static objects and triggers count as still.
    if (!body) return btVector3(0, 0, 0);
    return body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition());
}

bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
    const ColliderProxy* a = colliderOf(w0);
    const ColliderProxy* b = colliderOf(w1);
    // Nothing has been written yet, so Bullet's own combined values stay.
    if (!a || !b) return false;
    btVector3 rel = pointVelocity(w0->getCollisionObject(), cp.getPositionWorldOnA()) -
                    pointVelocity(w1->getCollisionObject(), cp.getPositionWorldOnB());
    const btVector3& n = cp.m_normalWorldOnB;
    // Takes out the motion along the normal: (0.03, -4, 0) against an upward normal leaves 0.03
    // m/s of sliding, under the limit, so a hard but straight impact counts as sticking.
    btVector3 sliding = rel - n * n.dot(rel);
    bool sticking = sliding.length2() < kStickingSpeed * kStickingSpeed;
    const PhysicMaterial& ma = a->collider->material();
    const PhysicMaterial& mb = b->collider->material();
    cp.m_combinedFriction = combinedFriction(ma, mb, sticking);
    cp.m_combinedRestitution = combinedBounciness(ma, mb);
    return true;
}

const btSphereShape* sphereOf(const ColliderProxy* p) {
    if (!p || !p->shape() || p->shape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return nullptr;
    return static_cast<const btSphereShape*>(p->shape());
}

// How far the point lies off the sphere's current contact, summed over the spheres of the pair.
btScalar staleness(const btManifoldPoint& pt, const ColliderProxy* a, const ColliderProxy* b) {
    btScalar off = 0;
    const btVector3& n = pt.m_normalWorldOnB;
    // The normal points from b toward a, so the nearest point of a lies against it from the
    // centre, and that of b along it. Dividing by the radius makes it a share: 0.0022 m off on a
    // 0.11 m sphere is 0.02, which is stale.
    if (const btSphereShape* s = sphereOf(a))
        off += (pt.getPositionWorldOnA() - (a->worldTransform().getOrigin() - n * s->getRadius())).length() /
               s->getRadius();
    if (const btSphereShape* s = sphereOf(b))
        off += (pt.getPositionWorldOnB() - (b->worldTransform().getOrigin() + n * s->getRadius())).length() /
               s->getRadius();
    return off;
}

}  // namespace

void dropStaleSphereContacts(btPersistentManifold& manifold) {
    int count = manifold.getNumContacts();
    // A lone point stays however stale it is, as it may be the pair's only support.
    if (count < 2) return;
    btScalar off[MANIFOLD_CACHE_SIZE];
    btScalar best = BT_LARGE_FLOAT;
    for (int i = 0; i < count; ++i) {
        const btManifoldPoint& pt = manifold.getContactPoint(i);
        const ColliderProxy* a = colliderAt(manifold.getBody0(), pt.m_index0);
        const ColliderProxy* b = colliderAt(manifold.getBody1(), pt.m_index1);
        // One point without a sphere on either side leaves the whole manifold as it is, since flat
        // shapes need several points to rest on.
        if (!sphereOf(a) && !sphereOf(b)) return;
        off[i] = staleness(pt, a, b);
        best = std::min(best, off[i]);
    }
    // Backwards, as removal moves the last point into the gap; the best point always stays.
    for (int i = count - 1; i >= 0; --i) {
        // Shares of 0.002, 0.03 and 0.05 keep only the first. With just 0.03 and 0.05, the 0.03
        // stays because it is the best.
        if (off[i] > kStaleShare && off[i] > best) manifold.removeContactPoint(i);
    }
}

bool objectsInteract(const ObjectTag& a, const ObjectTag& b) {
    // The null test matters: two static colliders both have no body, yet are not parts of the same
    // one.
    if (a.body && a.body == b.body) return false;
    bool triggerA = a.role == ObjectRole::Trigger;
    bool triggerB = b.role == ObjectRole::Trigger;
    if (triggerA && triggerB) return false;
    // A static trigger against a static wall has no body on either side and is refused.
    if (triggerA || triggerB) return a.body || b.body;
    return a.role == ObjectRole::DynamicBody || b.role == ObjectRole::DynamicBody;
}

bool layersMeet(const ObjectTag& a, const ObjectTag& b) {
    // Only a's reach is asked, so the answer is the same both ways round only while the ignore
    // table is symmetric.
    return (reachOf(a).with & reachOf(b).on) != 0;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ObjectTag* a = tagOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const ObjectTag* b = tagOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    // An object without a tag pairs with nothing, so the user pointer must be set before the
    // object enters the world.
    return a && b && objectsInteract(*a, *b) && layersMeet(*a, *b);
}

void installPairCallbacks() {
    // These are globals shared by every scene; setting them again just stores the same functions.
    gContactAddedCallback = combineMaterials;
    gCompoundChildShapePairCallback = childShapesCollide;
    gCompoundCompoundChildShapePairCallback = childShapesCollide;
}

}  // namespace engine
