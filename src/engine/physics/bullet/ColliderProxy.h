#pragma once
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/bullet/ObjectTag.h"

namespace engine {

class BodyProxy;
class Collider;

// The simulation's side of one registered collider: its Bullet shape and,
// unless it is part of a dynamic body's compound, its own collision object.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    // Builds the shape for the collider's current parameters and scale.
    void rebuildShape();
    bool hasShape() const { return shape_ != nullptr; }
    btCollisionShape* shape() const { return shape_.get(); }
    const WorldShape& dims() const { return dims_; }
    const ShapeDesc& desc() const { return desc_; }
    Vector3 builtScale() const { return builtScale_; }

    bool standalone() const { return object != nullptr; }
    // Where Bullet has the shape now.
    btTransform worldTransform() const;
    // The shape as Bullet has it, in world units.
    WorldShape bulletShape() const;

    Collider* collider;
    ObjectId id;
    std::uint32_t serial;
    BodyProxy* owner = nullptr;
    int layer = 0;
    bool trigger = false;
    bool dirty = true;  // ownership or shape to rebuild before the next step

    std::unique_ptr<btCollisionObject> object;  // null while a compound member
    ObjectTag tag;
    btTransform local = btTransform::getIdentity();  // compound member: frame in the body's frame
    int childIndex = -1;                             // compound member: its child slot
    // The pose last given to the standalone object, compared exactly to spot moves.
    Vector3 framePosition{0.0f, 0.0f, 0.0f};
    Quaternion frameRotation = Quaternion::identity;
    bool framed = false;
    // A kinematic collider on its way: it sits at its old pose with a velocity
    // during the step and arrives here after it.
    btTransform target = btTransform::getIdentity();
    Vector3 targetPosition{0.0f, 0.0f, 0.0f};
    Quaternion targetRotation = Quaternion::identity;
    bool moving = false;
    Vector3 velocityBeforeStep{0.0f, 0.0f, 0.0f};

private:
    void buildMesh();

    ShapeDesc desc_;
    WorldShape dims_;
    Vector3 builtScale_{1.0f, 1.0f, 1.0f};
    std::unique_ptr<btCollisionShape> shape_;
    std::vector<btScalar> meshVertices_;
    std::vector<int> meshIndices_;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray_;
};

}  // namespace engine
