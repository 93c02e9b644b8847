#pragma once
#include <cassert>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z, w), Hamilton product, left-handed world.
// Euler angles are in degrees and applied z (roll), then x (pitch), then y (yaw):
// Euler(x, y, z) = Euler(0, y, 0) * Euler(x, 0, 0) * Euler(0, 0, z).
// A positive pitch turns +z toward -y (Euler(90, 0, 0) * forward = down), a positive yaw turns +z toward +x
// (Euler(0, 90, 0) * forward = right), a positive roll turns +x toward +y.
struct Quaternion {
    float x;
    float y;
    float z;
    float w;

    static const Quaternion identity;

    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    constexpr void set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // The Euler angles (degrees) of this rotation for the z-x-y order, each in [0, 360): x lies in [0, 90] or
    // [270, 360); at x = 90 or 270 (gimbal lock) z is 0 and y carries the whole turn about the vertical.
    // Values within float noise of 0 read back as exactly 0.
    Vector3 eulerAngles() const;
    void setEulerAngles(Vector3 euler) { *this = Euler(euler); }
    // Unit length copy; identity for a (near) zero quaternion.
    Quaternion normalized() const { return Normalize(*this); }
    void normalize() { *this = Normalize(*this); }
    // The rotation as an angle in degrees (0..360) about a unit axis; the axis is +x for no rotation.
    void toAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // A rotation of angle degrees about axis (left-handed: clockwise seen from the axis' tip looking back).
    // Identity for a (near) zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // The rotation whose forward (+z) is along forward and whose up lies in the plane of forward and up.
    // Identity for a (near) zero forward; when forward is parallel to up (or up is zero) the shortest
    // rotation from +z to forward. Never NaN.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    // The shortest rotation turning from toward to; identity when either is (near) zero; a half turn about an
    // axis orthogonal to from when they are opposite.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // The inverse rotation (conjugate divided by the squared norm).
    static Quaternion Inverse(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees (0..180) between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Normalised linear interpolation the shortest way; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Spherical interpolation the shortest way (constant angular speed); t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from toward to by at most maxDegreesDelta (a negative value turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Normalize(Quaternion q);
    // True when a and b are the same rotation within tolerance degrees (q and -q are the same rotation).
    static bool Approximately(Quaternion a, Quaternion b, float toleranceDegrees = 1e-3f);

    // Exact comparison of the components; use Quaternion::Approximately to compare rotations.
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

    // a * b rotates by b first, then by a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    // The point rotated by the (unit) rotation q.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 p) {
        float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
                (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
                (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
    }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
