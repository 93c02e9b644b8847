#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// The plane of points p with Dot(normal, p) + distance = 0; normal is unit length (normalised on the way in).
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    constexpr Plane() = default;
    // Through point, facing along normal.
    Plane(Vector3 inNormal, Vector3 point)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, point)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    // Through three points; the normal (Cross(b - a, c - a)) faces the side from which a, b, c run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    // Signed distance: positive on the side the normal points to.
    constexpr float getDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    // True on the side the normal points to.
    constexpr bool getSide(Vector3 point) const { return getDistanceToPoint(point) > 0.0f; }
    constexpr bool sameSide(Vector3 a, Vector3 b) const {
        float da = getDistanceToPoint(a), db = getDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    constexpr Vector3 closestPointOnPlane(Vector3 point) const {
        return point - normal * getDistanceToPoint(point);
    }
    constexpr Plane flipped() const {
        Plane p;
        p.normal = -normal;
        p.distance = -distance;
        return p;
    }
    constexpr void flip() { *this = flipped(); }
    constexpr void translate(Vector3 translation) { distance -= Vector3::Dot(normal, translation); }
    void set3Points(Vector3 a, Vector3 b, Vector3 c) { *this = Plane(a, b, c); }
    void setNormalAndPosition(Vector3 inNormal, Vector3 point) { *this = Plane(inNormal, point); }

    // Where the ray meets the plane: enter is the distance along the ray; true when the ray hits the plane in
    // front of its origin. A ray behind gives false with a negative enter; a parallel ray false with enter 0.
    bool raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
