#pragma once
#include <btBulletCollisionCommon.h>

namespace engine {

// The half-space below the local x-z plane, looked for in the box below its
// surface patch, so the broadphase and rays stay finite. Contacts come from
// Bullet's plane test: one support point, no search against a box's faces.
class GroundPlaneShape final : public btStaticPlaneShape {
public:
    // halfExtents: half the patch along x and z, half the depth below it along y.
    GroundPlaneShape(const btVector3& halfExtents, btScalar boundsPad);

    void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override;
    // For rays: the surface patch about the box asked for, as two triangles facing up.
    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override;

private:
    btVector3 lo_;
    btVector3 hi_;
    btScalar pad_;
};

}  // namespace engine
