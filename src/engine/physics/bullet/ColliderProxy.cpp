// Deriving from btBoxShape emits its inline getPlane here, where g++ 12 takes
// Bullet's own code for a read of uninitialised memory: quiet inside Bullet only.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include "engine/physics/bullet/ColliderProxy.h"
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/GroundPlaneShape.h"

namespace engine {
namespace {

// Floor for radii and half extents, so a collider scaled to zero still yields a shape with some
// size.
constexpr float kMinSize = 1e-4f;
// Bullet tests a compound child's bounds before its shape, so a child resting
// at exactly zero distance would lose its contact every other step; padding
// the bounds by a hair keeps such contacts.
constexpr btScalar kBoundsPad = 0.002f;

template <class Shape>
class Padded final : public Shape {
public:
    using Shape::Shape;
    // Only the reported bounds grow, by kBoundsPad on each side; the shape's own dimensions stay
    // as they were.
    void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override {
        Shape::getAabb(t, aabbMin, aabbMax);
        aabbMin -= btVector3(kBoundsPad, kBoundsPad, kBoundsPad);
        aabbMax += btVector3(kBoundsPad, kBoundsPad, kBoundsPad);
    }
};

Vector3 absolute(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Expects dimensions already in world scale. A mesh gives null here because buildMesh makes that
// shape.
std::unique_ptr<btCollisionShape> primitiveShape(const WorldShape& d) {
    switch (d.type) {
        case ShapeType::Sphere:
            return std::make_unique<Padded<btSphereShape>>(std::max(d.radius, kMinSize));
        case ShapeType::Box: {
            Vector3 h = Vector3::Max(d.halfExtents, Vector3::one * kMinSize);
            return std::make_unique<Padded<btBoxShape>>(toBt(h));
        }
        case ShapeType::Capsule: {
            float r = std::max(d.radius, kMinSize);
            // Bullet's capsule height runs between the cap centres: halfLength 0.5 with radius
            // 0.25 passes 1.0 and stands 1.5 tall overall.
            float length = 2.0f * d.halfLength;
            if (d.direction == 0) return std::make_unique<Padded<btCapsuleShapeX>>(r, length);
            if (d.direction == 2) return std::make_unique<Padded<btCapsuleShapeZ>>(r, length);
            // Any direction other than 0 or 2 ends up along Y.
            return std::make_unique<Padded<btCapsuleShape>>(r, length);
        }
        case ShapeType::Plane:
            return std::make_unique<GroundPlaneShape>(
                toBt(Vector3::Max(d.halfExtents, Vector3::one * kMinSize)), kBoundsPad);
        case ShapeType::Mesh:
            break;
    }
    return nullptr;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& c)
    : collider(&c), id(c.objectId()), serial(c.objectId().serial), layer(c.gameObject()->layer()) {}

ColliderProxy::~ColliderProxy() = default;

// Replaces the shape object, so a compound or collision object still holding the old shape pointer
// has to be given the new one.
void ColliderProxy::rebuildShape() {
    const Transform& t = *collider->transform();
    desc_ = collider->shapeDesc();
    const ShapeDesc& desc = desc_;
    // Signs are dropped so that a mirrored scale of -2 sizes a primitive like 2.
    builtScale_ = absolute(t.lossyScale());
    dims_ = desc.type == ShapeType::Mesh ? makeWorldShape(desc, t) : scaledShape(desc, builtScale_);
    // dims_ carries size only; bulletShape fills in the pose from Bullet when asked.
    dims_.position = Vector3::zero;
    dims_.rotation = Quaternion::identity;
    // The old shape must go before buildMesh replaces the triangle array and vertex lists it
    // points into.
    shape_.reset();
    if (desc.type == ShapeType::Mesh) {
        buildMesh();
    } else {
        shape_ = primitiveShape(dims_);
    }
    // Leads from a Bullet shape back to its proxy. The shape is null when a mesh has no triangles
    // to build from.
    if (shape_) shape_->setUserPointer(this);
}

void ColliderProxy::buildMesh() {
    const auto* mesh = dynamic_cast<const MeshCollider*>(collider);
    meshArray_.reset();
    // Leaves shape_ null, so hasShape() is false and BodyProxy::solid keeps this collider out of
    // the compound.
    if (!mesh || mesh->indices().empty()) return;
    meshVertices_.clear();
    for (Vector3 v : mesh->vertices()) {
        // Scale is baked into the vertices, so a change of scale needs a rebuild.
        Vector3 s = Vector3::Scale(v, dims_.scale);
        meshVertices_.insert(meshVertices_.end(), {s.x, s.y, s.z});
    }
    meshIndices_ = mesh->indices();
    // The array keeps raw pointers into both vectors, so neither may change while the shape lives.
    // Six indices make two triangles; strides are in bytes.
    meshArray_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(meshIndices_.size() / 3), meshIndices_.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(meshVertices_.size() / 3), meshVertices_.data(),
        3 * static_cast<int>(sizeof(btScalar)));
    // Builds the bounding volume tree at once from the arrays above, which must therefore be
    // filled by now. The true selects quantized bounds.
    shape_ = std::make_unique<btBvhTriangleMeshShape>(meshArray_.get(), true);
}

btTransform ColliderProxy::worldTransform() const {
    if (object) return object->getWorldTransform();
    // local is relative to the centre of mass, as is the body's world transform: an unrotated body
    // at x = 10 with local x = -2 puts the shape at 8. With neither object nor body the result is
    // identity.
    if (owner && owner->body) return owner->body->getWorldTransform() * local;
    return btTransform::getIdentity();
}

WorldShape ColliderProxy::bulletShape() const {
    // Size comes from the last rebuild and pose from Bullet, so edits to the transform that have
    // not reached Bullet do not show.
    WorldShape w = dims_;
    btTransform t = worldTransform();
    w.position = fromBt(t.getOrigin());
    w.rotation = fromBt(t.getRotation());
    return w;
}

}  // namespace engine
