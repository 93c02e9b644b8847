#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/bullet/ContactTracker.h"
#include "engine/physics/bullet/EngineDynamicsWorld.h"
#include "engine/physics/bullet/MotionSweeps.h"
#include "engine/physics/bullet/PairRules.h"
#include "engine/physics/bullet/QueryRunner.h"

namespace engine {

class BodyProxy;
class Collider;
class ColliderProxy;
class GameObject;
class Rigidbody;
class World;

// The Bullet world behind a PhysicsWorld, and the bookkeeping between it and
// the components. Structural changes (colliders and bodies coming, going or
// changing shape) are applied in one batch before the next step or query.
//
// Leaving: a collider that is disabled, deactivated or destroyed (or whose
// body goes) ends every pair it was in. Its exits are reported with the next
// step's events, to both sides; a destroyed collider cannot wait that long,
// so its exits go out while it is being destroyed, to the other side and to
// its body's object, not to its own dying object.
class PhysicsScene final : public StepHooks {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene() override;
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // The scene of the world's PhysicsWorld, or null when it has none.
    static PhysicsScene* of(World& world);

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderDestroyed(Collider& c);
    void colliderChanged(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void bodyChanged(Rigidbody& rb);
    void markBodyDirty(BodyProxy& b);
    void applyConstraints(BodyProxy& b);
    void layerChanged(GameObject& go);
    void parentChanged(GameObject& go);

    // One physics step: sync from the transforms, Bullet's step, sync back, contact events.
    void prepare(float dt);
    void simulate(float dt);
    void writeBack();
    void report();

    // Applies pending structural changes; queries call it so new colliders count at once.
    void rebuild();
    const QueryRunner& queries();
    Vector3 gravity() const { return gravity_; }
    // Of the last step's work outside Bullet's step, the time spent in Bullet:
    // the kinematic colliders' arrival, which Bullet's own step would make.
    double bulletShareSeconds() const { return bulletShare_; }
    // The broadphase pairs the narrow phase visits, and the contact manifolds it keeps.
    int pairCount() const;
    int manifoldCount() const { return dispatcher_->getNumManifolds(); }

    void beforeSolve(float dt) override;
    void afterSolve(float dt) override;
    float freeFraction(const btRigidBody& body, const btTransform& to) override;
    void predictContacts(float dt) override;

private:
    void refilterPairs(btCollisionObject& object);
    void refilterAllPairs();
    BodyProxy* ownerOf(const ColliderProxy& p) const;
    void detachCollider(ColliderProxy& p);
    void detachBody(BodyProxy& b);
    void attachBody(BodyProxy& b);
    void attachStandalone(ColliderProxy& p, ObjectRole role);
    void applyMoves();
    void findScaleChanges();
    void syncDynamic(BodyProxy& b);
    void syncStandalone(ColliderProxy& p, float dt);
    void place(ColliderProxy& p, Vector3 position, Quaternion rotation);
    void moveKinematic(ColliderProxy& p, Vector3 position, Quaternion rotation, float dt);
    void finishKinematicMoves();
    void recordVelocities();
    void gatherContacts();
    Vector3 velocityOf(const ColliderProxy& p) const;

    World& world_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<EngineDynamicsWorld> dynamics_;
    PairFilter filter_;
    std::unique_ptr<QueryRunner> queries_;
    std::unique_ptr<MotionSweeps> sweeps_;
    ContactTracker tracker_;
    // Registration order: Bullet sees objects in the same order every run.
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    bool dirty_ = false;
    std::uint64_t matrixRevision_ = 0;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    double bulletShare_ = 0;
    std::vector<BodyProxy*> dynamicBodies_;  // refreshed by rebuild()
};

}  // namespace engine
