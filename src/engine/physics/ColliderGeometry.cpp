/*
 * Turns a collider's local description and its transform into a WorldShape, then answers
 * closest-point, containment, bounds and volume queries on it. makeWorldShape() combines
 * scaledShape() for the dimensions with colliderFrame() for the placement. Point queries move the
 * point into the shape's unscaled frame, solve there and rotate the result back. Planes are first
 * replaced by a box in the point and bounds queries.
 */
#include "engine/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// Lets a point on a round surface count as inside despite rounding.
constexpr float kInsideSlack = 1e-6f;

Vector3 absolute(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Vector3 axisVector(int direction) {
    if (direction == 0) return Vector3::right;
    if (direction == 2) return Vector3::forward;
    return Vector3::up;
}

// A plane as the box below its surface that it reaches down to.
WorldShape solidOf(const WorldShape& s) {
    if (s.type != ShapeType::Plane) return s;
    WorldShape box = s;
    box.type = ShapeType::Box;
    // Moves the centre down by half the depth along the plane's own y axis: with a depth of 2, the
    // box spans local y from -2 to 0, its top on the surface.
    box.position = s.position - s.rotation * Vector3{0.0f, s.halfExtents.y, 0.0f};
    return box;
}

Vector3 toLocal(const WorldShape& s, Vector3 p) {
    // Only rotation and translation are undone, because scale is already part of the dimensions.
    return Quaternion::Inverse(s.rotation) * (p - s.position);
}

// Closest point in the shape's own frame; also says whether p was inside.
Vector3 closestLocal(const WorldShape& s, Vector3 local, bool& inside) {
    switch (s.type) {
        case ShapeType::Box:
        case ShapeType::Plane: {
            Vector3 h = s.halfExtents;
            // The clamp needs half extents that are not negative, which scaledShape() ensures by
            // taking absolute sizes. A point the clamp leaves unchanged is inside.
            Vector3 c{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y),
                      std::clamp(local.z, -h.z, h.z)};
            inside = c == local;
            return c;
        }
        case ShapeType::Capsule: {
            Vector3 axis = axisVector(s.direction);
            // Finds the nearest point on the segment between the cap centres, then treats the rest
            // as a sphere around it. With radius 0.5, half length 1 along y and the point (2, 0.5,
            // 0), t is 0.5, d is (2, 0, 0) and the result is (0.5, 0.5, 0).
            float t = std::clamp(Vector3::Dot(local, axis), -s.halfLength, s.halfLength);
            Vector3 onSegment = axis * t;
            Vector3 d = local - onSegment;
            float len = d.magnitude();
            inside = len <= s.radius + kInsideSlack;
            return inside || len == 0.0f ? local : onSegment + d * (s.radius / len);
        }
        case ShapeType::Sphere:
        case ShapeType::Mesh: {
            float len = local.magnitude();
            inside = len <= s.radius + kInsideSlack;
            return inside || len == 0.0f ? local : local * (s.radius / len);
        }
    }
    inside = false;
    return local;
}

}  // namespace

void colliderFrame(const Transform& t, const ShapeDesc& desc, Vector3& position, Quaternion& rotation) {
    if (desc.type == ShapeType::Mesh) {
        position = t.position();
        rotation = t.rotation();
        return;
    }
    Vector3 s = t.lossyScale();
    // The product is negative when an odd number of axes is flipped; two flips amount to a
    // rotation and do not count.
    bool mirrored = s.x * s.y * s.z < 0.0f;
    if (!t.parent() && !mirrored) {
        // A root needs no world matrix (which would cost an inverse to refresh).
        rotation = t.localRotation();
        position = t.localPosition() + rotation * Vector3::Scale(desc.center, s);
        return;
    }
    const Matrix4x4& m = t.localToWorldMatrix();
    position = m.multiplyPoint3x4(desc.center);
    // A mirrored matrix needs its rotation extracted from the matrix itself, so the transform's
    // rotation is used only without mirroring.
    rotation = mirrored ? m.rotation() : t.rotation();
}

WorldShape scaledShape(const ShapeDesc& desc, Vector3 absScale) {
    WorldShape w;
    w.type = desc.type;
    w.scale = absScale;
    w.direction = std::clamp(desc.direction, 0, 2);
    switch (desc.type) {
        case ShapeType::Sphere:
            w.radius = std::fabs(desc.radius) * std::max({absScale.x, absScale.y, absScale.z});
            break;
        case ShapeType::Box:
        case ShapeType::Plane:
            w.halfExtents = Vector3::Scale(absolute(desc.size), absScale) * 0.5f;
            break;
        case ShapeType::Capsule: {
            float along = absScale[w.direction];
            // The modulo picks the two axes other than the capsule's own: for direction 2 these
            // are 0 and 1.
            float across = std::max(absScale[(w.direction + 1) % 3], absScale[(w.direction + 2) % 3]);
            w.radius = std::fabs(desc.radius) * across;
            // The height is at least the two caps, so halfLength cannot go negative and a short
            // capsule becomes a sphere. Radius 0.5 and height 2 along y with scale (1, 2, 1) give
            // radius 0.5, height 4 and halfLength 1.5.
            float height = std::max(std::fabs(desc.height) * along, 2.0f * w.radius);
            w.halfLength = height * 0.5f - w.radius;
            break;
        }
        case ShapeType::Mesh:
            break;
    }
    return w;
}

WorldShape makeWorldShape(const ShapeDesc& desc, const Transform& t) {
    WorldShape w = scaledShape(desc, absolute(t.lossyScale()));
    // Vertices carry the signed scale, so a mirrored mesh stays mirrored.
    if (desc.type == ShapeType::Mesh) w.scale = t.lossyScale();
    colliderFrame(t, desc, w.position, w.rotation);
    return w;
}

Vector3 capsuleAxis(const WorldShape& s) {
    return s.rotation * axisVector(s.direction);
}

Vector3 closestPoint(const WorldShape& shape, Vector3 p) {
    WorldShape s = solidOf(shape);
    bool inside = false;
    Vector3 local = closestLocal(s, toLocal(s, p), inside);
    return inside ? p : s.position + s.rotation * local;
}

bool containsPoint(const WorldShape& shape, Vector3 p) {
    WorldShape s = solidOf(shape);
    bool inside = false;
    closestLocal(s, toLocal(s, p), inside);
    return inside;
}

Bounds shapeBounds(const WorldShape& shape) {
    WorldShape s = solidOf(shape);
    switch (s.type) {
        case ShapeType::Box: {
            Vector3 ax = s.rotation * Vector3{s.halfExtents.x, 0, 0};
            Vector3 ay = s.rotation * Vector3{0, s.halfExtents.y, 0};
            Vector3 az = s.rotation * Vector3{0, 0, s.halfExtents.z};
            // Summing the absolute rotated half axes gives the half size of the enclosing box. A
            // unit cube turned 45 degrees about y gets 0.354 + 0.354 = 0.707 along x, so a full
            // width of about 1.414.
            Vector3 e = absolute(ax) + absolute(ay) + absolute(az);
            return Bounds(s.position, e * 2.0f);
        }
        case ShapeType::Capsule: {
            // The box around both cap centres, grown by the radius on every side.
            Vector3 a = capsuleAxis(s) * s.halfLength;
            Vector3 r{s.radius, s.radius, s.radius};
            return Bounds::FromMinMax(s.position - absolute(a) - r, s.position + absolute(a) + r);
        }
        case ShapeType::Sphere:
        case ShapeType::Mesh:
        case ShapeType::Plane:
            break;
    }
    return Bounds(s.position, Vector3::one * (2.0f * s.radius));
}

float inscribedRadius(const WorldShape& s) {
    if (s.type == ShapeType::Box || s.type == ShapeType::Plane)
        return std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
    return s.radius;
}

float shapeVolume(const WorldShape& s) {
    constexpr float kBall = 4.0f / 3.0f * Mathf::PI;
    switch (s.type) {
        case ShapeType::Box:
        case ShapeType::Plane:
            return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
        case ShapeType::Capsule:
            // A cylinder between the cap centres plus the two caps, which together make one ball.
            return Mathf::PI * s.radius * s.radius * 2.0f * s.halfLength +
                   kBall * s.radius * s.radius * s.radius;
        case ShapeType::Sphere:
        case ShapeType::Mesh:
            break;
    }
    return kBall * s.radius * s.radius * s.radius;
}

}  // namespace engine
