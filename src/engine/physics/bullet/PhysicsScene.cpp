/*
 * Mirrors the game's colliders and rigid bodies in a Bullet world and carries the results back.
 * Added or changed components are marked dirty, and rebuild takes what they affect out of Bullet,
 * makes new shapes and puts it back before the next step or query. A step needs prepare, simulate,
 * writeBack and report in that order; during simulate, Bullet calls beforeSolve, predictContacts,
 * freeFraction and afterSolve. Each component and its proxy point at each other, so both links
 * must be cut together. A dynamic body's velocity lives in Bullet until the body is marked dirty,
 * then in the component until the rebuild.
 */
#include "engine/physics/bullet/PhysicsScene.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/BulletHeap.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/ContactDelivery.h"

namespace engine {
namespace {

// A kinematic collider moving faster than this (m/s) between steps is being
// placed, not moved: it is teleported instead of swept into whatever is there.
constexpr float kPlacementSpeed = 100.0f;
// The well-known engine's bounce threshold: slower impacts do not bounce.
constexpr float kBounceThreshold = 2.0f;
// A moving object's broadphase box reaches this share of its size ahead along its move, so a body
// running across the pitch re-enters the broadphase tree every few steps, not every step.
constexpr btScalar kBoundsLead = 0.5f;

Vector3 absolute(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Vector3 timesEach(Vector3 v, const btVector3& f) {
    return {v.x * f.x(), v.y * f.y(), v.z * f.z()};
}

Vector3 capped(Vector3 w, float max) {
    float len = w.magnitude();
    // A spin of 10 with a cap of 7 is scaled by 0.7 and keeps its axis. A zero vector is returned
    // as it is, so with a cap of zero or more nothing is divided by zero.
    return len > max ? w * (max / len) : w;
}

// Adds the lifetime of the scope to a total.
class ScopeTimer {
public:
    explicit ScopeTimer(double& total) : total_(total), start_(std::chrono::steady_clock::now()) {}
    ~ScopeTimer() {
        // Adds to the total rather than setting it, so several scopes can share one total; prepare
        // resets bulletShare_ for each step.
        total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    ScopeTimer(const ScopeTimer&) = delete;
    ScopeTimer& operator=(const ScopeTimer&) = delete;

private:
    double& total_;
    std::chrono::steady_clock::time_point start_;
};

// Offers the cache every proxy whose box overlaps one proxy's; the filter picks the pairs.
struct PairFinder final : btBroadphaseAabbCallback {
    PairFinder(btBroadphaseProxy& p, btOverlappingPairCache& c) : self(&p), cache(&c) {}
    bool process(const btBroadphaseProxy* other) override {
        if (other != self) cache->addOverlappingPair(self, const_cast<btBroadphaseProxy*>(other));
        return true;
    }
    btBroadphaseProxy* self;
    btOverlappingPairCache* cache;
};

// Bullet's memory is ours from a world's first Bullet object on.
std::unique_ptr<btDefaultCollisionConfiguration> makeConfiguration() {
    BulletHeap::install();
    return std::make_unique<btDefaultCollisionConfiguration>();
}

template <class T>
void eraseProxy(std::vector<std::unique_ptr<T>>& list, const T* proxy) {
    // Destroys the proxy, so the caller's pointer is dead afterwards and all other links to it
    // must be cleared first.
    std::erase_if(list, [proxy](const std::unique_ptr<T>& p) { return p.get() == proxy; });
}

}  // namespace

PhysicsScene::PhysicsScene(World& world)
    : world_(world),
      configuration_(makeConfiguration()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<EngineDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                      configuration_.get(), *this)),
      queries_(std::make_unique<QueryRunner>(*dynamics_)),
      sweeps_(std::make_unique<MotionSweeps>(*dynamics_, *dispatcher_)),
      matrixRevision_(PhysicsSettings::get().matrixRevision) {
    installPairCallbacks();
    broadphase_->setVelocityPrediction(kBoundsLead);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    dynamics_->setGravity(toBt(gravity_));
    btContactSolverInfo& solver = dynamics_->getSolverInfo();
    solver.m_restitutionVelocityThreshold = kBounceThreshold;
    // Overlaps are always undone by split impulses, which add no bounce.
    solver.m_splitImpulsePenetrationThreshold = 0;
    // Bodies come first: addBody searches the colliders registered so far, and here there are none
    // yet. The owners are settled later, in rebuild.
    for (Rigidbody* rb : world.findObjectsOfType<Rigidbody>()) {
        if (rb->isActiveAndEnabled()) addBody(*rb);
    }
    for (Collider* c : world.findObjectsOfType<Collider>()) {
        if (c->isActiveAndEnabled()) addCollider(*c);
    }
}

PhysicsScene::~PhysicsScene() {
    // The components may outlive the scene. With a null proxy their later calls return early
    // instead of reaching freed memory.
    for (auto& p : colliders_)
        p->collider->proxy_ = nullptr;
    for (auto& b : bodies_)
        b->rigidbody->proxy_ = nullptr;
    btCollisionObjectArray& objects = dynamics_->getCollisionObjectArray();
    // The world holds plain pointers to objects owned by the proxies, so it must let go of them
    // before the lists below are cleared.
    while (objects.size() > 0)
        dynamics_->removeCollisionObject(objects[objects.size() - 1]);
    colliders_.clear();
    bodies_.clear();
}

PhysicsScene* PhysicsScene::of(World& world) {
    PhysicsWorld* physics = world.system<PhysicsWorld>();
    return physics ? &physics->scene() : nullptr;
}

// ---- registration --------------------------------------------------------

void PhysicsScene::addCollider(Collider& c) {
    // A second call for the same collider does nothing. Registering makes no Bullet object yet;
    // rebuild does that.
    if (c.proxy_) return;
    auto p = std::make_unique<ColliderProxy>(c);
    p->trigger = c.isTrigger();
    c.proxy_ = p.get();
    colliders_.push_back(std::move(p));
    dirty_ = true;
}

void PhysicsScene::removeCollider(Collider& c) {
    ColliderProxy* p = c.proxy_;
    if (!p) return;
    // The order matters: the tracker ends the pairs by serial, detachCollider still needs the
    // owner link, and only then may the member leave its body and the proxy be destroyed.
    tracker_.colliderLeft(p->serial);
    detachCollider(*p);
    if (p->owner) {
        p->owner->removeMember(p);
        markBodyDirty(*p->owner);
    }
    c.proxy_ = nullptr;
    eraseProxy(colliders_, p);
}

void PhysicsScene::colliderDestroyed(Collider& c) {
    // Takes the exits that removeCollider left pending, so it has to run after that. They are
    // delivered now, while the collider still exists, and not with the next step's events.
    std::vector<ContactEvent> exits = tracker_.takePendingExits(c.objectId().serial);
    if (!exits.empty()) deliverContacts(world_, exits, {}, &c);
}

void PhysicsScene::colliderChanged(Collider& c) {
    ColliderProxy* p = c.proxy_;
    if (!p) return;
    p->trigger = c.isTrigger();
    p->dirty = true;
    dirty_ = true;
}

void PhysicsScene::addBody(Rigidbody& rb) {
    if (rb.proxy_) return;
    auto b = std::make_unique<BodyProxy>(rb);
    rb.proxy_ = b.get();
    bodies_.push_back(std::move(b));
    for (auto& p : colliders_) {
        // A new body may take over colliders below it that were static or belonged to a body
        // higher up, so rebuild has to look for their owner again.
        if (p->collider->transform()->isChildOf(rb.transform())) p->dirty = true;
    }
    dirty_ = true;
}

void PhysicsScene::removeBody(Rigidbody& rb) {
    BodyProxy* b = rb.proxy_;
    if (!b) return;
    // Must come before detachBody, which destroys the Bullet body that holds the current
    // velocities.
    markBodyDirty(*b);
    detachBody(*b);
    for (ColliderProxy* m : b->members) {
        // The members lose their pointer before the body's proxy is destroyed. Being dirty, they
        // find a body further up at the next rebuild, or become static.
        m->owner = nullptr;
        m->dirty = true;
    }
    rb.proxy_ = nullptr;
    eraseProxy(bodies_, b);
    dirty_ = true;
}

void PhysicsScene::bodyChanged(Rigidbody& rb) {
    if (rb.proxy_) markBodyDirty(*rb.proxy_);
}

void PhysicsScene::markBodyDirty(BodyProxy& b) {
    // From here until the rebuild the component's own fields hold the velocities.
    if (!b.dirty && b.body) {
        b.rigidbody->velocity_ = fromBt(b.body->getLinearVelocity());
        b.rigidbody->angularVelocity_ = fromBt(b.body->getAngularVelocity());
    }
    b.dirty = true;
    dirty_ = true;
}

void PhysicsScene::applyConstraints(BodyProxy& b) {
    if (!b.body) return;
    RigidbodyConstraints c = b.rigidbody->constraints();
    // A frozen axis gets the factor 0 and a free one 1. beforeSolve multiplies velocities by the
    // same factors.
    auto axis = [c](RigidbodyConstraints flag) { return hasConstraint(c, flag) ? 0.0f : 1.0f; };
    b.body->setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX),
                                      axis(RigidbodyConstraints::FreezePositionY),
                                      axis(RigidbodyConstraints::FreezePositionZ)));
    b.body->setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX),
                                       axis(RigidbodyConstraints::FreezeRotationY),
                                       axis(RigidbodyConstraints::FreezeRotationZ)));
}

void PhysicsScene::layerChanged(GameObject& go) {
    // Refiltering only touches Bullet's pairs: no component comes or goes meanwhile.
    go.eachComponent<Collider>([&](Collider& c) {
        ColliderProxy* p = c.proxy_;
        if (!p) return;
        p->layer = go.layer();
        // A collider with an object of its own is refiltered alone. A member of a compound has to
        // go through its body, whose combined layer masks must be refreshed first because the
        // filter reads them.
        if (p->object) {
            refilterPairs(*p->object);
        } else if (p->owner && p->owner->body) {
            p->owner->refreshLayers();
            refilterPairs(*p->owner->body);
        }
    });
}

void PhysicsScene::parentChanged(GameObject& go) {
    // A leaf without a collider moves none: the usual case while a scene is built, object by object.
    if (go.transform()->childCount() == 0 && !go.getComponent<Collider>()) return;
    for (auto& p : colliders_) {
        if (p->collider->transform()->isChildOf(go.transform())) {
            p->dirty = true;
            dirty_ = true;
        }
    }
}

// The object's pairs go, with their narrow phase, and come back as the filter
// now says, so the next step sees the new layers. The broadphase only offers
// pairs when boxes start to overlap, so they are looked for here.
void PhysicsScene::refilterPairs(btCollisionObject& object) {
    btBroadphaseProxy* handle = object.getBroadphaseHandle();
    // Without a handle the object is not in the broadphase and has no pairs.
    if (!handle) return;
    btOverlappingPairCache* cache = broadphase_->getOverlappingPairCache();
    cache->removeOverlappingPairsContainingProxy(handle, dispatcher_.get());
    // The leaf's box is the one the broadphase pairs by: it may be wider than the object's.
    const btDbvtVolume& box = static_cast<btDbvtProxy*>(handle)->leaf->volume;
    PairFinder finder(*handle, *cache);
    broadphase_->aabbTest(box.Mins(), box.Maxs(), finder);
}

void PhysicsScene::refilterAllPairs() {
    // All masks are refreshed before any pair is looked for, as the filter reads the masks of both
    // objects.
    for (auto& b : bodies_)
        b->refreshLayers();
    btCollisionObjectArray& objects = dynamics_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        refilterPairs(*objects[i]);
}

// ---- building ------------------------------------------------------------

BodyProxy* PhysicsScene::ownerOf(const ColliderProxy& p) const {
    // Starts at the collider's own object and climbs, so the nearest body wins: a collider under
    // an arm body under a torso body belongs to the arm. Bodies that are not registered are passed
    // over.
    for (Transform* t = p.collider->transform(); t; t = t->parent()) {
        Rigidbody* rb = t->gameObject()->getComponent<Rigidbody>();
        if (rb && rb->proxy_) return rb->proxy_;
    }
    return nullptr;
}

void PhysicsScene::detachCollider(ColliderProxy& p) {
    // Static and kinematic colliders and triggers have their own object and can leave alone. A
    // solid on a dynamic body is part of the compound and takes the other branch.
    if (p.object) {
        dynamics_->removeCollisionObject(p.object.get());
        p.object.reset();
        p.framed = false;
    } else if (p.owner && p.owner->body) {
        // A compound member cannot leave alone: the body is rebuilt without it.
        markBodyDirty(*p.owner);
        detachBody(*p.owner);
    }
}

// The body must be marked dirty first, so its velocities are kept.
void PhysicsScene::detachBody(BodyProxy& b) {
    // The world must drop its pointer before the body is destroyed.
    if (b.body) {
        dynamics_->removeRigidBody(b.body.get());
        b.destroyDynamic();
    }
    // A kinematic body's solids and any body's triggers are separate objects and have to go too.
    // The index -1 says that the member is no compound child now, so syncDynamic leaves it alone.
    for (ColliderProxy* m : b.members) {
        if (m->object) {
            dynamics_->removeCollisionObject(m->object.get());
            m->object.reset();
            m->framed = false;
        }
        m->childIndex = -1;
    }
    b.synced = false;
}

void PhysicsScene::attachBody(BodyProxy& b) {
    Rigidbody& rb = *b.rigidbody;
    // A kinematic body gets no Bullet body of its own: each member becomes a separate object and
    // is moved by its own frame.
    if (rb.isKinematic()) {
        for (ColliderProxy* m : b.members) {
            if (m->hasShape())
                attachStandalone(*m, m->trigger ? ObjectRole::Trigger : ObjectRole::KinematicCollider);
        }
        return;
    }
    // Starts from the velocities in the component, which markBodyDirty saved there when the old
    // body was taken down.
    b.buildDynamic(rb.velocity_, rb.angularVelocity_);
    applyConstraints(b);
    // All group and mask bits are set, which leaves the choice of pairs to PairFilter.
    dynamics_->addRigidBody(b.body.get(), -1, -1);
    // Noting the pose here keeps syncDynamic from taking it for a placement by game code.
    b.syncedPosition = rb.transform()->position();
    b.syncedRotation = rb.transform()->rotation();
    b.synced = true;
    for (ColliderProxy* m : b.members) {
        // Flags such as no contact response apply to a whole Bullet object, so a trigger cannot
        // sit in the compound with the solids.
        if (m->trigger && m->hasShape()) {
            attachStandalone(*m, ObjectRole::Trigger);
        } else if (staticOnly(m->dims().type)) {
            Log::warning("mesh or plane collider on a moving body is left out: " + m->collider->name());
        }
    }
}

void PhysicsScene::attachStandalone(ColliderProxy& p, ObjectRole role) {
    std::unique_ptr<btCollisionObject> object;
    if (role == ObjectRole::KinematicCollider) {
        // It has to be a rigid body because moveKinematic gives it velocities. Mass 0 makes Bullet
        // mark it static, so that flag is swapped for the kinematic one.
        auto body =
            std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, p.shape()));
        body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT |
                                btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        body->setActivationState(DISABLE_DEACTIVATION);
        object = std::move(body);
    } else {
        object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(p.shape());
        if (role == ObjectRole::Trigger) {
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // Bullet skips the narrow phase when both objects of a pair are inactive. A trigger
            // that stays awake goes on being tested against a sleeping body.
            object->setActivationState(DISABLE_DEACTIVATION);
        } else {
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                      btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
            // The other way round for static solids: with a sleeping body on top, both sides are
            // inactive and the pair costs no narrow phase.
            object->setActivationState(ISLAND_SLEEPING);
        }
    }
    p.tag = ObjectTag{role, p.owner, &p};
    // Set before the object is added, as the pair filter reads it. The tag lives in the proxy, so
    // the object must not outlive the proxy.
    object->setUserPointer(&p.tag);
    colliderFrame(*p.collider->transform(), p.desc(), p.framePosition, p.frameRotation);
    btTransform frame = toBt(p.framePosition, p.frameRotation);
    object->setWorldTransform(frame);
    object->setInterpolationWorldTransform(frame);
    p.framed = true;
    p.velocityBeforeStep = Vector3::zero;
    if (auto* body = btRigidBody::upcast(object.get())) {
        dynamics_->addRigidBody(body, -1, -1);
    } else {
        dynamics_->addCollisionObject(object.get(), -1, -1);
    }
    p.object = std::move(object);
}

void PhysicsScene::rebuild() {
    if (!dirty_) return;
    // The first pass settles owners. One dirty collider makes its whole body dirty, both the old
    // and the new one if it changed hands, because a compound is rebuilt as a unit.
    for (auto& p : colliders_) {
        if (!p->dirty) continue;
        BodyProxy* owner = ownerOf(*p);
        if (owner != p->owner) {
            // Comes before the owner changes, since detachCollider finds the old compound through
            // it.
            detachCollider(*p);
            if (p->owner) {
                p->owner->removeMember(p.get());
                markBodyDirty(*p->owner);
            }
            if (owner) owner->addMember(p.get());
            p->owner = owner;
        }
        if (owner) markBodyDirty(*owner);
    }
    // Nothing about to be rebuilt may stay in Bullet's hands.
    for (auto& b : bodies_) {
        if (b->dirty) detachBody(*b);
    }
    for (auto& p : colliders_) {
        if (p->dirty && !p->owner) detachCollider(*p);
    }
    // Shapes are replaced only now that no Bullet object points at the old ones, and before
    // attachBody needs the new ones.
    for (auto& p : colliders_) {
        if (p->dirty) p->rebuildShape();
    }
    for (auto& b : bodies_) {
        if (!b->dirty) continue;
        attachBody(*b);
        b->dirty = false;
    }
    for (auto& p : colliders_) {
        if (!p->dirty) continue;
        // Members of a body were attached with it above, so only colliders without one are left to
        // attach. Their flags are cleared last because the passes before this one test them.
        if (!p->owner && p->hasShape())
            attachStandalone(*p, p->trigger ? ObjectRole::Trigger : ObjectRole::StaticCollider);
        p->dirty = false;
    }
    // These are plain pointers. Removing a body sets dirty_, so the list is filled again before a
    // step can use it.
    dynamicBodies_.clear();
    for (auto& b : bodies_) {
        if (b->body) dynamicBodies_.push_back(b.get());
    }
    dirty_ = false;
}

int PhysicsScene::pairCount() const {
    return broadphase_->getOverlappingPairCache()->getNumOverlappingPairs();
}

const QueryRunner& PhysicsScene::queries() {
    // Lets a query see colliders that were added or changed since the last step.
    rebuild();
    return *queries_;
}

// ---- one step ------------------------------------------------------------

void PhysicsScene::prepare(float dt) {
    bulletShare_ = 0;
    std::uint64_t revision = PhysicsSettings::get().matrixRevision;
    // The filter is not asked again for pairs already in the cache, so a changed layer matrix
    // means finding every pair anew.
    if (revision != matrixRevision_) {
        matrixRevision_ = revision;
        refilterAllPairs();
    }
    // The order matters: requested moves change the transforms read below, scale changes only mark
    // colliders dirty and so come before rebuild, and the syncs need the objects that rebuild
    // makes. Velocities are recorded last, so a body woken by its placement counts as active.
    applyMoves();
    findScaleChanges();
    rebuild();
    for (auto& b : bodies_) {
        if (b->body) syncDynamic(*b);
    }
    for (auto& p : colliders_) {
        if (p->object) syncStandalone(*p, dt);
    }
    recordVelocities();
}

void PhysicsScene::applyMoves() {
    for (auto& b : bodies_) {
        Rigidbody& rb = *b->rigidbody;
        // A request is used once and then cleared. For a kinematic body the transform arrives at
        // once, while its colliders follow during the step.
        if (rb.movePosition_) rb.transform()->setPosition(*rb.movePosition_);
        if (rb.moveRotation_) rb.transform()->setRotation(*rb.moveRotation_);
        rb.movePosition_.reset();
        rb.moveRotation_.reset();
    }
}

void PhysicsScene::findScaleChanges() {
    for (auto& p : colliders_) {
        // Signs are dropped on purpose: flipping a scale from 1 to -1 does not rebuild the shape.
        if (!p->dirty && p->builtScale() != absolute(p->collider->transform()->lossyScale())) {
            p->dirty = true;
            dirty_ = true;
        }
    }
}

void PhysicsScene::syncDynamic(BodyProxy& b) {
    const Transform& t = *b.rigidbody->transform();
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    // Exact comparison works because writeBack stores the pose as the transform returns it. Any
    // difference means that someone else moved the body.
    if (!b.synced || position != b.syncedPosition || rotation != b.syncedRotation) {
        // Game code placed the body: it jumps there and keeps its velocity.
        b.body->setCenterOfMassTransform(b.comFrame(position, rotation));
        b.body->activate(true);
        dynamics_->updateSingleAabb(b.body.get());
        b.syncedPosition = position;
        b.syncedRotation = rotation;
        b.synced = true;
    }
    btTransform toBody = toBt(position, rotation).inverse();
    bool moved = false;
    for (ColliderProxy* m : b.members) {
        // A collider on the body's own object cannot shift against it, and members without a child
        // index are not in the compound.
        if (m->childIndex < 0 || m->collider->gameObject() == b.rigidbody->gameObject()) continue;
        Vector3 p;
        Quaternion q;
        colliderFrame(*m->collider->transform(), m->desc(), p, q);
        // moveChild comes first in the expression, so it runs for every member even after one has
        // moved.
        moved = b.moveChild(*m, toBody * toBt(p, q)) || moved;
    }
    if (!moved) return;
    b.refreshCompoundBounds();
    dynamics_->updateSingleAabb(b.body.get());
}

void PhysicsScene::syncStandalone(ColliderProxy& p, float dt) {
    Vector3 position;
    Quaternion rotation;
    colliderFrame(*p.collider->transform(), p.desc(), position, rotation);
    p.velocityBeforeStep = Vector3::zero;
    bool still = p.framed && position == p.framePosition && rotation == p.frameRotation;
    // Kinematic colliders go on even when they are still, because the velocity from the last step
    // has to be set back to zero.
    if (p.tag.role == ObjectRole::KinematicCollider) {
        moveKinematic(p, position, rotation, dt);
        return;
    }
    if (!still) place(p, position, rotation);
}

void PhysicsScene::place(ColliderProxy& p, Vector3 position, Quaternion rotation) {
    btTransform frame = toBt(position, rotation);
    // A jump without velocity, for static colliders and triggers: it pushes nothing on the way.
    p.object->setWorldTransform(frame);
    p.object->setInterpolationWorldTransform(frame);
    dynamics_->updateSingleAabb(p.object.get());
    p.framePosition = position;
    p.frameRotation = rotation;
    p.framed = true;
}

// The collider stays where it is for this step, moving toward the frame with
// the velocity that gets it there, so it pushes (and deflects) what it meets.
void PhysicsScene::moveKinematic(ColliderProxy& p, Vector3 position, Quaternion rotation, float dt) {
    auto& body = *btRigidBody::upcast(p.object.get());
    // A move of 0.1 m in a step of 0.02 s gives 5 m/s. The step must be longer than zero. A
    // collider without an earlier frame has nothing to measure from and starts at rest.
    Vector3 linear = p.framed ? (position - p.framePosition) / dt : Vector3::zero;
    Vector3 angular = Vector3::zero;
    if (p.framed && rotation != p.frameRotation) {
        float degrees;
        Vector3 axis;
        (rotation * Quaternion::Inverse(p.frameRotation)).toAngleAxis(degrees, axis);
        // A turn of 350 degrees becomes -10, which over 0.02 s is about -8.7 radians per second.
        if (degrees > 180) degrees -= 360;  // the short way round
        angular = axis * (degrees * Mathf::Deg2Rad / dt);
    }
    btTransform frame = toBt(position, rotation);
    // In a step of 0.02 s the limit is 2 m. Beyond it the collider jumps now and its velocity is
    // cleared, so nothing is struck by the jump.
    if (!p.framed || linear.magnitude() > kPlacementSpeed) {
        body.setWorldTransform(frame);
        body.setInterpolationWorldTransform(frame);
        dynamics_->updateSingleAabb(&body);
        p.framePosition = position;
        p.frameRotation = rotation;
        p.framed = true;
        linear = angular = Vector3::zero;
    }
    body.setLinearVelocity(toBt(linear));
    body.setAngularVelocity(toBt(angular));
    // False for a collider that rests or was just placed; the contact prediction and
    // finishKinematicMoves both skip those.
    p.moving = linear != Vector3::zero || angular != Vector3::zero;
    p.target = frame;
    p.targetPosition = position;
    p.targetRotation = rotation;
    p.velocityBeforeStep = linear;
}

void PhysicsScene::finishKinematicMoves() {
    for (auto& p : colliders_) {
        if (!p->moving) continue;
        // integrateTransforms leaves kinematic objects where they are, so they arrive here, after
        // the solver has used their velocities. The frame moves along, and the next step measures
        // from it.
        p->object->setWorldTransform(p->target);
        p->object->setInterpolationWorldTransform(p->target);
        dynamics_->updateSingleAabb(p->object.get());
        p->framePosition = p->targetPosition;
        p->frameRotation = p->targetRotation;
        p->moving = false;
    }
}

void PhysicsScene::recordVelocities() {
    for (auto& b : bodies_) {
        if (b->body) {
            // Contact events report the velocity from before the impact, which the solver is about
            // to change.
            b->velocityBeforeStep = fromBt(b->body->getLinearVelocity());
            // writeBack needs this to catch a body that falls asleep during the step.
            b->activeBeforeStep = b->body->isActive();
            continue;
        }
        // Kinematic bodies take no forces.
        Rigidbody& rb = *b->rigidbody;
        // Dropped each step, or they would build up and all act at once if the body became
        // dynamic.
        rb.force_ = rb.acceleration_ = rb.velocityChange_ = Vector3::zero;
        rb.torque_ = rb.angularAcceleration_ = rb.angularImpulse_ = rb.angularVelocityChange_ = Vector3::zero;
    }
}

Vector3 PhysicsScene::velocityOf(const ColliderProxy& p) const {
    // A solid or trigger on a dynamic body moves with that body. Others use their own value, which
    // is zero for static ones.
    return p.owner && p.owner->body ? p.owner->velocityBeforeStep : p.velocityBeforeStep;
}

void PhysicsScene::simulate(float dt) {
    // Zero substeps tells Bullet to take one step of exactly dt, with no time carried over and no
    // interpolated poses.
    dynamics_->stepSimulation(dt, 0, dt);
}

void PhysicsScene::writeBack() {
    {
        ScopeTimer timer(bulletShare_);
        finishKinematicMoves();
    }
    for (auto& b : bodies_) {
        // Skips only bodies that were asleep both before and after. One that woke up or fell
        // asleep during the step may still have moved.
        if (!b->body || (!b->activeBeforeStep && !b->body->isActive())) continue;
        Vector3 position;
        Quaternion rotation;
        b->transformPose(position, rotation);
        if (position == b->syncedPosition && rotation == b->syncedRotation) continue;
        dynamics_->updateSingleAabb(b->body.get());
        Transform& t = *b->rigidbody->transform();
        t.setPositionAndRotation(position, rotation);
        // Reads back what the transform returns, as its rounding may differ from the pose just
        // set. Storing the raw pose could look like a placement at the next syncDynamic.
        b->syncedPosition = t.position();
        b->syncedRotation = t.rotation();
        // Its triggers ride along, so queries between steps find them with it.
        for (ColliderProxy* m : b->members) {
            if (!m->object) continue;
            colliderFrame(*m->collider->transform(), m->desc(), position, rotation);
            place(*m, position, rotation);
        }
    }
}

void PhysicsScene::report() {
    gatherContacts();
    // Called even when nothing touches, or the pairs that ended in this step would get no exit.
    const std::vector<ContactEvent>& events = tracker_.finishStep();
    if (!events.empty()) deliverContacts(world_, events, tracker_.samples());
}

void PhysicsScene::gatherContacts() {
    int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        // The dispatcher's list also holds the speculative manifolds, so predicted contacts are
        // reported too. A manifold without points means that only the boxes overlap, and adds
        // nothing.
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderProxy* a = colliderAt(m->getBody0(), pt.m_index0);
            ColliderProxy* b = colliderAt(m->getBody1(), pt.m_index1);
            if (!a || !b || a == b) continue;
            btVector3 normal = pt.m_normalWorldOnB;  // from b toward a
            // Serials 9 and 4 become 4 and 9. The normal flips with them so that it still points
            // from b toward a, and the velocities below follow the new order.
            if (b->serial < a->serial) {
                std::swap(a, b);
                normal = -normal;
            }
            PairKey key{a->serial, b->serial, a->trigger || b->trigger};
            // The point reported is midway between the two surfaces. The distance is negative when
            // they overlap.
            ContactSample sample{fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                                 fromBt(normal), pt.getDistance()};
            tracker_.add({key, a->id, b->id}, sample, velocityOf(*a), velocityOf(*b));
        }
    }
}

// ---- velocity rules inside the step ----------------------------------------

void PhysicsScene::beforeSolve(float dt) {
    for (auto& b : bodies_) {
        // Leaves before the reset below, so a sleeping body keeps its pending forces until it is
        // awake.
        if (!b->body || !b->body->isActive()) continue;
        btRigidBody& body = *b->body;
        Rigidbody& rb = *b->rigidbody;
        // Forces and accelerations act over the step, velocity changes all at once: a force of 10
        // on a mass of 2 for 0.02 s adds 0.1 m/s.
        Vector3 dv = (rb.acceleration_ + rb.force_ * body.getInvMass()) * dt + rb.velocityChange_;
        if (rb.useGravity()) dv += gravity_ * dt;
        btVector3 angular = body.getInvInertiaTensorWorld() * toBt(rb.torque_ * dt + rb.angularImpulse_);
        Vector3 dw = rb.angularAcceleration_ * dt + rb.angularVelocityChange_ + fromBt(angular);
        // The factors apply to the whole velocity, so a frozen axis also loses the speed it
        // already had.
        Vector3 v = timesEach(fromBt(body.getLinearVelocity()) + dv, body.getLinearFactor());
        Vector3 w = timesEach(fromBt(body.getAngularVelocity()) + dw, body.getAngularFactor());
        // A drag of 5 over 0.02 s divides the speed by 1.1. However large the drag, the speed only
        // nears zero and never turns round; a negative drag counts as none.
        v *= 1.0f / (1.0f + dt * std::max(0.0f, rb.drag()));
        w *= 1.0f / (1.0f + dt * std::max(0.0f, rb.angularDrag()));
        body.setLinearVelocity(toBt(v));
        body.setAngularVelocity(toBt(capped(w, rb.maxAngularVelocity())));
        rb.force_ = rb.acceleration_ = rb.velocityChange_ = Vector3::zero;
        rb.torque_ = rb.angularAcceleration_ = rb.angularImpulse_ = rb.angularVelocityChange_ = Vector3::zero;
    }
}

void PhysicsScene::afterSolve(float) {
    for (auto& b : bodies_) {
        if (!b->body || !b->body->isActive()) continue;
        Vector3 w = fromBt(b->body->getAngularVelocity());
        // Contacts may have spun the body past its cap since beforeSolve, so it is cut again
        // before the pose is moved.
        b->body->setAngularVelocity(toBt(capped(w, b->rigidbody->maxAngularVelocity())));
    }
}

void PhysicsScene::predictContacts(float) {
    // Uses the targets set by moveKinematic and the body list from rebuild, both made fresh by
    // prepare.
    sweeps_->predictKinematicContacts(colliders_, dynamicBodies_);
}

float PhysicsScene::freeFraction(const btRigidBody& body, const btTransform& to) {
    return sweeps_->freeFraction(body, to);
}

}  // namespace engine
