/*
 * A plain four-float value type whose arithmetic is mostly constexpr and passes vectors by value.
 * Lengths go through preciseMagnitude(), which magnitude(), Distance() and normalized() share,
 * while the squared forms stay in float. The constants, the conversions from Vector2 and Vector3,
 * and normalized() are defined after the struct, where Vector4 is a complete type.
 */
#pragma once
#include <cassert>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 4D vector (homogeneous points, matrix columns and rows, shader parameters).
// Converts implicitly to Vector3 and Vector2 (trailing components dropped) and from them (zeros added).
struct Vector4 {
    float x;
    float y;
    float z;
    float w;

    // Only declared const here: a constexpr member of type Vector4 would need the complete type,
    // so the values follow below the struct.
    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    static constexpr float kNormalizeEpsilon = 1e-5f;

    // Chooses the member by comparison, not pointer arithmetic, which keeps it usable in constant
    // expressions. With asserts compiled out, any index other than 0, 1 or 2 reaches w.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    constexpr void set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    // Stays in float, so a component near 2e19 already squares past the float maximum; magnitude()
    // has no such limit.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Computed in double: no overflow for large components.
    float magnitude() const { return static_cast<float>(preciseMagnitude()); }
    // Unit vector, or zero when the magnitude is <= 1e-5.
    Vector4 normalized() const;
    void normalize() { *this = normalized(); }
    constexpr void scale(Vector4 s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
        w *= s.w;
    }

    constexpr Vector4& operator+=(Vector4 b) {
        x += b.x;
        y += b.y;
        z += b.z;
        w += b.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 b) {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        w -= b.w;
        return *this;
    }
    constexpr Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    constexpr Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.magnitude();
    }
    static Vector4 Normalize(Vector4 v) { return v.normalized(); }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t is not limited, so values outside 0 to 1 extrapolate: from 2 to 6 with t = 1.5 gives 8.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Steps along the straight line to target and lands on it exactly once within reach. From the
    // origin to (3, 4, 0, 0) with a step of 2, the distance is 5, k is 0.4 and the result is (1.2,
    // 1.6, 0, 0). A negative step moves away from target.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        Vector4 d{target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w};
        float sqrDist = d.sqrMagnitude();
        // The zero test also prevents a division by zero below. The sign test is needed because
        // squaring would make a negative step look like a reachable one.
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float k = maxDistanceDelta / std::sqrt(sqrDist);
        return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k, current.w + d.w * k};
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // b need not be unit length, as k divides by its squared length: (3, 4, 0, 0) onto (2, 0, 0,
    // 0) gives k = 6 / 4 = 1.5 and (3, 0, 0, 0). A b too short to divide by yields zero.
    static Vector4 Project(Vector4 a, Vector4 b) {
        float sqr = Dot(b, b);
        if (sqr < Mathf::Epsilon) return zero;
        float k = Dot(a, b) / sqr;
        return {b.x * k, b.y * k, b.z * k, b.w * k};
    }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // Compares the squared distance between the vectors, not each component. The test is strict,
    // so a tolerance of 0 rejects even equal vectors.
    static bool Approximately(Vector4 a, Vector4 b, float tolerance = 1e-5f) {
        return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.sqrMagnitude() < tolerance * tolerance;
    }

    // Exact comparisons; use Vector4::Approximately for a tolerance.
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }

    // The magnitude in double precision.
    double preciseMagnitude() const {
        // Casting the first factor makes each product double: a component of 1e30 squares to 1e60,
        // which a float could not hold.
        return std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                         static_cast<double>(z) * z + static_cast<double>(w) * w);
    }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

// These two fill in w = 0, so a converted vector acts as a direction under a 4x4 matrix; a point
// needs w set to 1 afterwards.
constexpr Vector2::operator Vector4() const {
    return {x, y, 0.0f, 0.0f};
}
constexpr Vector3::operator Vector4() const {
    return {x, y, z, 0.0f};
}

inline Vector4 Vector4::normalized() const {
    double mag = preciseMagnitude();
    // Written as a negated greater-than so that a NaN magnitude also returns zero.
    if (!(mag > kNormalizeEpsilon)) return zero;
    return {static_cast<float>(x / mag), static_cast<float>(y / mag), static_cast<float>(z / mag),
            static_cast<float>(w / mag)};
}

}  // namespace engine
