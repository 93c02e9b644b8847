#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

class BodyProxy;
class ColliderProxy;
class EngineDynamicsWorld;

// The continuous collision of a step. Bullet only meets what already touches
// when the step starts, so a fast ball would tunnel through a post and a fast
// limb would pass a ball: a fast dynamic body's move is clamped where it first
// meets a solid (the next step bounces it), and a moving kinematic collider
// gets a speculative contact with every dynamic body in its way.
class MotionSweeps {
public:
    MotionSweeps(EngineDynamicsWorld& world, btCollisionDispatcher& dispatcher)
        : world_(world), dispatcher_(dispatcher) {}

    // The share of the body's move to `to` that is free (1 when clear).
    float freeFraction(const btRigidBody& body, const btTransform& to) const;
    void predictKinematicContacts(const std::vector<std::unique_ptr<ColliderProxy>>& colliders,
                                  const std::vector<BodyProxy*>& dynamicBodies);

    // A body a kinematic collider's sweep runs into, at its first touch.
    struct SweepHit {
        const btCollisionObject* object;
        int child;
        btScalar fraction;
        btVector3 point;
        btVector3 normal;
    };

private:
    bool nearDynamicBody(const ColliderProxy& p, const std::vector<BodyProxy*>& dynamicBodies) const;
    void predictContact(ColliderProxy& p, const btCollisionObject& other, int child, btScalar fraction,
                        const btVector3& point, const btVector3& normal);

    EngineDynamicsWorld& world_;
    btCollisionDispatcher& dispatcher_;
    // Kept from sweep to sweep, so a limb swinging at the ball allocates nothing.
    std::vector<SweepHit> hits_;
};

}  // namespace engine
