#include "engine/physics/bullet/PairRules.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace engine {
namespace {

// Below this sliding speed (m/s) a contact counts as sticking and takes static friction.
constexpr btScalar kStickingSpeed = 0.05f;

bool layersCollide(const ColliderProxy* a, const ColliderProxy* b) {
    return !a || !b || PhysicsSettings::get().collides(a->layer, b->layer);
}

bool childShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    return layersCollide(static_cast<const ColliderProxy*>(a->getUserPointer()),
                         static_cast<const ColliderProxy*>(b->getUserPointer()));
}

btVector3 pointVelocity(const btCollisionObject* object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(object);
    if (!body) return btVector3(0, 0, 0);
    return body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition());
}

bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
    const ColliderProxy* a = colliderOf(w0);
    const ColliderProxy* b = colliderOf(w1);
    if (!a || !b) return false;
    btVector3 rel = pointVelocity(w0->getCollisionObject(), cp.getPositionWorldOnA()) -
                    pointVelocity(w1->getCollisionObject(), cp.getPositionWorldOnB());
    const btVector3& n = cp.m_normalWorldOnB;
    btVector3 sliding = rel - n * n.dot(rel);
    bool sticking = sliding.length2() < kStickingSpeed * kStickingSpeed;
    const PhysicMaterial& ma = a->collider->material();
    const PhysicMaterial& mb = b->collider->material();
    cp.m_combinedFriction = combinedFriction(ma, mb, sticking);
    cp.m_combinedRestitution = combinedBounciness(ma, mb);
    return true;
}

}  // namespace

bool objectsInteract(const ObjectTag& a, const ObjectTag& b) {
    if (a.body && a.body == b.body) return false;
    bool triggerA = a.role == ObjectRole::Trigger;
    bool triggerB = b.role == ObjectRole::Trigger;
    if (triggerA && triggerB) return false;
    if (triggerA || triggerB) return a.body || b.body;
    return a.role == ObjectRole::DynamicBody || b.role == ObjectRole::DynamicBody;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ObjectTag* a = tagOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const ObjectTag* b = tagOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    return a && b && objectsInteract(*a, *b);
}

void layerAwareNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                            const btDispatcherInfo& info) {
    const ObjectTag* a = tagOf(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    const ObjectTag* b = tagOf(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    // Compounds hold colliders of several layers: their children are tested one by one.
    if (a && b && a->single && b->single && !layersCollide(a->single, b->single)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

void installPairCallbacks() {
    gContactAddedCallback = combineMaterials;
    gCompoundChildShapePairCallback = childShapesCollide;
    gCompoundCompoundChildShapePairCallback = childShapesCollide;
}

}  // namespace engine
