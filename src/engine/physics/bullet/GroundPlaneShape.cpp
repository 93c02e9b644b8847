/*
 * Acts as an endless plane for contacts, but gives the broadphase and rays only a finite box and
 * patch. The box hangs below the surface: a half depth of 3 spans y from -6 to 0.
 */
#include "engine/physics/bullet/GroundPlaneShape.h"

namespace engine {
namespace {

// A ray straight down asks about a box with no width: the patch offered reaches this far around it.
constexpr btScalar kAround = 1;

}  // namespace

GroundPlaneShape::GroundPlaneShape(const btVector3& halfExtents, btScalar boundsPad)
    : btStaticPlaneShape(btVector3(0, 1, 0), 0),
      lo_(-halfExtents.x(), -2 * halfExtents.y(), -halfExtents.z()),
      hi_(halfExtents.x(), 0, halfExtents.z()),
      pad_(boundsPad) {}

void GroundPlaneShape::getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const {
    btTransformAabb(lo_, hi_, pad_, t, aabbMin, aabbMax);
}

void GroundPlaneShape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                           const btVector3& aabbMax) const {
    // The box is widened, then cut to the patch: a ray straight down at x = 3 gets x from 2 to 4,
    // or less near an edge. A box wholly above or below the surface gets no triangles.
    btScalar x0 = btMax(lo_.x(), aabbMin.x() - kAround), x1 = btMin(hi_.x(), aabbMax.x() + kAround);
    btScalar z0 = btMax(lo_.z(), aabbMin.z() - kAround), z1 = btMin(hi_.z(), aabbMax.z() + kAround);
    if (x0 > x1 || z0 > z1 || aabbMin.y() > 0 || aabbMax.y() < 0) return;
    btVector3 a(x0, 0, z0), b(x0, 0, z1), c(x1, 0, z1), d(x1, 0, z0);
    btVector3 first[3] = {a, b, c};
    btVector3 second[3] = {a, c, d};
    callback->processTriangle(first, 0, 0);
    callback->processTriangle(second, 0, 1);
}

}  // namespace engine
