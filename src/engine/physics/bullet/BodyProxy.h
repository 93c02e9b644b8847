#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/bullet/ObjectTag.h"

namespace engine {

class ColliderProxy;
class Rigidbody;

// The simulation's side of one registered Rigidbody. A dynamic body is one
// Bullet rigid body whose compound holds its solid colliders; a kinematic
// body's colliders are kinematic objects of their own, so each limb moves
// (and pushes) with its own velocity. Triggers are always separate objects.
class BodyProxy {
public:
    explicit BodyProxy(Rigidbody& rigidbody);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    bool dynamic() const { return body != nullptr; }
    // Members stay in collider creation order, so compounds are built the same way every run.
    void addMember(ColliderProxy* member);
    void removeMember(ColliderProxy* member);

    // (Re)creates the compound, mass and inertia of a dynamic body from its solid members.
    void buildDynamic(Vector3 gravityFreeVelocity, Vector3 angularVelocity);
    void destroyDynamic();
    // Recomputes which layers the solid members sit on and collide with.
    void refreshLayers();
    // A member on a child object moved within the body: true when its child frame changed.
    bool moveChild(ColliderProxy& member, const btTransform& frameInBody);
    void refreshCompoundBounds();
    static bool solid(const ColliderProxy* member);
    // The body's transform frame from the centre-of-mass frame Bullet keeps, and back.
    btTransform comFrame(Vector3 position, Quaternion rotation) const;
    void transformPose(Vector3& position, Quaternion& rotation) const;

    Rigidbody* rigidbody;
    ObjectId id;
    std::uint32_t serial;
    std::vector<ColliderProxy*> members;
    std::unique_ptr<btRigidBody> body;  // dynamic only
    ObjectTag tag;
    btVector3 centerOfMass{0, 0, 0};  // in the transform's frame
    // Continuous detection: a sphere just inside the smallest solid's inscribed
    // radius is swept along moves longer than a quarter of it, so a fast ball
    // neither tunnels through a post nor sinks into the ground before it bounces.
    float ccdRadius = 0.0f;
    std::uint32_t collidesWith = ~0u;  // layers any solid member collides with
    std::uint32_t layersOn = ~0u;      // layers the solid members sit on
    // The transform pose the simulation last agreed with; a difference is a move by game code.
    Vector3 syncedPosition{0.0f, 0.0f, 0.0f};
    Quaternion syncedRotation = Quaternion::identity;
    bool synced = false;
    Vector3 velocityBeforeStep{0.0f, 0.0f, 0.0f};
    bool activeBeforeStep = false;
    bool dirty = true;

private:
    struct Part;

    std::vector<Part> parts_;  // buildDynamic's own list, kept so a rebuilt body allocates no list
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btEmptyShape> empty_;
};

}  // namespace engine
