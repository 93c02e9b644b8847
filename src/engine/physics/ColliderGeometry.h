#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

enum class ShapeType { Sphere, Box, Capsule, Mesh, Plane };

// Shapes a dynamic body cannot be made of: they stand for scenery.
constexpr bool staticOnly(ShapeType t) {
    return t == ShapeType::Mesh || t == ShapeType::Plane;
}

// A collider's shape in its object's own units.
struct ShapeDesc {
    ShapeType type = ShapeType::Sphere;
    Vector3 center{0.0f, 0.0f, 0.0f};
    float radius = 0.5f;             // sphere and capsule
    Vector3 size{1.0f, 1.0f, 1.0f};  // box; plane: width, depth, length
    float height = 2.0f;             // capsule, end to end
    int direction = 1;               // capsule axis: 0 x, 1 y, 2 z
};

// The shape in world units: a rigid frame (no scale) and scaled dimensions.
// Non-uniform scale stretches boxes and planes; spheres take the largest axis,
// capsules their axis for the height and the larger other axis for the radius.
// A plane's geometry is the box it is looked for in, hanging below its surface.
struct WorldShape {
    ShapeType type = ShapeType::Sphere;
    Vector3 position{0.0f, 0.0f, 0.0f};
    Quaternion rotation = Quaternion::identity;
    float radius = 0.0f;
    Vector3 halfExtents{0.0f, 0.0f, 0.0f};  // plane: y is half the depth; the frame is on the surface
    float halfLength = 0.0f;                // capsule: half the distance between the cap centres
    int direction = 1;
    Vector3 scale{1.0f, 1.0f, 1.0f};  // absolute lossy scale (meshes)
};

// The frame of a collider: its centre placed by the transform. A mirrored
// hierarchy keeps the rotation of its y and z axes, so symmetric shapes follow;
// meshes take the plain transform (their vertices carry the signed scale).
void colliderFrame(const Transform& t, const ShapeDesc& desc, Vector3& position, Quaternion& rotation);
WorldShape makeWorldShape(const ShapeDesc& desc, const Transform& t);
// Dimensions only, for a scale given as absolute values; the frame stays at the origin.
WorldShape scaledShape(const ShapeDesc& desc, Vector3 absScale);

Vector3 capsuleAxis(const WorldShape& s);
// The point itself when inside the shape.
Vector3 closestPoint(const WorldShape& s, Vector3 p);
bool containsPoint(const WorldShape& s, Vector3 p);
Bounds shapeBounds(const WorldShape& s);
// The radius of the largest sphere about the frame's origin inside the shape.
float inscribedRadius(const WorldShape& s);
float shapeVolume(const WorldShape& s);

}  // namespace engine
