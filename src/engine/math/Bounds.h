#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box: a centre and the half size (extents). Built, as in the well-known engine, from a
// centre and a full size.
struct Bounds {
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 extents{0.0f, 0.0f, 0.0f};

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 boundsCenter, Vector3 size) : center(boundsCenter), extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 lo, Vector3 hi) {
        Bounds b;
        b.setMinMax(lo, hi);
        return b;
    }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void setSize(Vector3 newSize) { extents = newSize * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void setMin(Vector3 lo) { setMinMax(lo, max()); }
    constexpr void setMax(Vector3 hi) { setMinMax(min(), hi); }
    constexpr void setMinMax(Vector3 lo, Vector3 hi) {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }

    // Grows to include the point (or the other box).
    constexpr void encapsulate(Vector3 point) {
        setMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void encapsulate(const Bounds& other) {
        encapsulate(other.center - other.extents);
        encapsulate(other.center + other.extents);
    }
    // Grows the size by amount on every axis (the extents by half of it).
    constexpr void expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    constexpr void expand(Vector3 amount) { extents += amount * 0.5f; }

    // Inclusive of the faces.
    constexpr bool contains(Vector3 point) const {
        Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    // True when the boxes overlap or touch.
    constexpr bool intersects(const Bounds& other) const {
        Vector3 lo = min(), hi = max(), oLo = other.min(), oHi = other.max();
        return lo.x <= oHi.x && hi.x >= oLo.x && lo.y <= oHi.y && hi.y >= oLo.y && lo.z <= oHi.z &&
               hi.z >= oLo.z;
    }
    // True when the ray meets the box; distance is where it enters, negative when the origin is inside
    // (0 when there is no hit).
    bool intersectRay(const Ray& ray, float& distance) const;
    bool intersectRay(const Ray& ray) const {
        float distance;
        return intersectRay(ray, distance);
    }
    // The point of the box nearest to point (point itself when inside).
    constexpr Vector3 closestPoint(Vector3 point) const {
        return Vector3::Max(min(), Vector3::Min(max(), point));
    }
    constexpr float sqrDistance(Vector3 point) const { return (closestPoint(point) - point).sqrMagnitude(); }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
    friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

}  // namespace engine
