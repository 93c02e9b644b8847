#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// The work is done in double and rounded to float once, so that read-backs and round trips stay clean.
constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

struct DVec {
    double x, y, z;
};

DVec toD(Vector3 v) {
    return {v.x, v.y, v.z};
}
double dot(DVec a, DVec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double length(DVec a) {
    return std::sqrt(dot(a, a));
}
DVec cross(DVec a, DVec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
DVec scaled(DVec a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}

struct DQuat {
    double x, y, z, w;
};

Quaternion toFloat(DQuat q) {
    double n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(n > 1e-300)) return Quaternion::identity;
    return {static_cast<float>(q.x / n), static_cast<float>(q.y / n), static_cast<float>(q.z / n),
            static_cast<float>(q.w / n)};
}

// A unit double quaternion, or nothing usable (w = 1) for a zero one.
DQuat toUnitD(Quaternion q) {
    double x = q.x, y = q.y, z = q.z, w = q.w;
    double n = std::sqrt(x * x + y * y + z * z + w * w);
    if (!(n > 1e-300)) return {0.0, 0.0, 0.0, 1.0};
    return {x / n, y / n, z / n, w / n};
}

// The rotation whose matrix has the orthonormal columns c0, c1, c2 (Shepperd's method).
DQuat fromBasis(DVec c0, DVec c1, DVec c2) {
    double m00 = c0.x, m10 = c0.y, m20 = c0.z;
    double m01 = c1.x, m11 = c1.y, m21 = c1.z;
    double m02 = c2.x, m12 = c2.y, m22 = c2.z;
    double trace = m00 + m11 + m22;
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        return {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    }
    if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        return {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        return {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    return {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
}

// The shortest rotation from the unit vector a to the unit vector b.
DQuat fromToUnit(DVec a, DVec b) {
    DVec axis = cross(a, b);
    double s = length(axis);
    double c = dot(a, b);
    if (s < 1e-12) {
        if (c > 0.0) return {0.0, 0.0, 0.0, 1.0};
        // Opposite: a half turn about an axis orthogonal to a, chosen from the world axis least along a.
        DVec helper;
        double ax = std::fabs(a.x), ay = std::fabs(a.y), az = std::fabs(a.z);
        if (ax < ay)
            helper = ax < az ? DVec{1, 0, 0} : DVec{0, 0, 1};
        else
            helper = ay < az ? DVec{0, 1, 0} : DVec{0, 0, 1};
        DVec h = cross(helper, a);
        h = scaled(h, 1.0 / length(h));
        return {h.x, h.y, h.z, 0.0};
    }
    double half = std::atan2(s, c) * 0.5;
    DVec u = scaled(axis, std::sin(half) / s);
    return {u.x, u.y, u.z, std::cos(half)};
}

// Wraps degrees into [0, 360), with float noise around 0 read as exactly 0.
float wrapDegrees(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    if (d < 5e-5 || d > 360.0 - 5e-5) return 0.0f;
    float f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
    double cx = std::cos(hx), sx = std::sin(hx);
    double cy = std::cos(hy), sy = std::sin(hy);
    double cz = std::cos(hz), sz = std::sin(hz);
    // Euler(0, y, 0) * Euler(x, 0, 0) * Euler(0, 0, z), expanded.
    return toFloat({cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                    cy * cx * cz + sy * sx * sz});
}

Vector3 Quaternion::eulerAngles() const {
    DQuat q = toUnitD(*this);
    double xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    double xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    double wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Rotation matrix R = Ry(yaw) * Rx(pitch) * Rz(roll), row r column c.
    double m00 = 1.0 - 2.0 * (yy + zz), m01 = 2.0 * (xy - wz);
    double m10 = 2.0 * (xy + wz), m11 = 1.0 - 2.0 * (xx + zz), m12 = 2.0 * (yz - wx);
    double m20 = 2.0 * (xz - wy), m21 = 2.0 * (yz + wx);
    // m12 = -sin(pitch); (m10, m11) = cos(pitch) * (sin(roll), cos(roll)).
    double cosPitch = std::hypot(m10, m11);
    double pitch = std::atan2(-m12, cosPitch);
    double roll = 0.0;
    double yaw;
    if (cosPitch < 1e-5) {
        // Gimbal lock: roll and yaw turn about the same axis; the yaw takes it all.
        yaw = std::atan2(-m20, m00);
    } else {
        roll = std::atan2(m10, m11);
        // Yaw from R * Rz(-roll) = Ry(yaw) * Rx(pitch), which keeps the three angles consistent.
        double cr = std::cos(roll), sr = std::sin(roll);
        yaw = std::atan2(-(m20 * cr - m21 * sr), m00 * cr - m01 * sr);
    }
    return {wrapDegrees(pitch * kRad2Deg), wrapDegrees(yaw * kRad2Deg), wrapDegrees(roll * kRad2Deg)};
}

void Quaternion::toAngleAxis(float& angle, Vector3& axis) const {
    DQuat q = toUnitD(*this);
    double s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    angle = static_cast<float>(2.0 * std::atan2(s, q.w) * kRad2Deg);
    if (s < 1e-12) {
        axis = Vector3::right;
        return;
    }
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    DVec a = toD(axis);
    double len = length(a);
    if (len <= Vector3::kNormalizeEpsilon) return identity;
    double half = angle * kDeg2Rad * 0.5;
    double k = std::sin(half) / len;
    return toFloat({a.x * k, a.y * k, a.z * k, std::cos(half)});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    DVec f = toD(forward);
    double fLen = length(f);
    if (fLen <= Vector3::kNormalizeEpsilon) return identity;
    f = scaled(f, 1.0 / fLen);
    DVec u = toD(up);
    double uLen = length(u);
    DVec r = uLen > 0.0 ? cross(scaled(u, 1.0 / uLen), f) : DVec{0, 0, 0};
    double rLen = length(r);
    if (rLen < 1e-5) {
        // Forward parallel to up (or no up): the shortest turn of +z onto forward.
        return toFloat(fromToUnit({0.0, 0.0, 1.0}, f));
    }
    r = scaled(r, 1.0 / rLen);
    return toFloat(fromBasis(r, cross(f, r), f));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    DVec a = toD(from), b = toD(to);
    double aLen = length(a), bLen = length(b);
    if (aLen <= Vector3::kNormalizeEpsilon || bLen <= Vector3::kNormalizeEpsilon) return identity;
    return toFloat(fromToUnit(scaled(a, 1.0 / aLen), scaled(b, 1.0 / bLen)));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (!(n > 0.0f)) return identity;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    DQuat p = toUnitD(a), q = toUnitD(b);
    // r = conjugate(p) * q, the rotation from a to b.
    double rx = p.w * q.x - p.x * q.w - p.y * q.z + p.z * q.y;
    double ry = p.w * q.y - p.y * q.w - p.z * q.x + p.x * q.z;
    double rz = p.w * q.z - p.z * q.w - p.x * q.y + p.y * q.x;
    double rw = p.w * q.w + p.x * q.x + p.y * q.y + p.z * q.z;
    double s = std::sqrt(rx * rx + ry * ry + rz * rz);
    return static_cast<float>(2.0 * std::atan2(s, std::fabs(rw)) * kRad2Deg);
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize(
        {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    DQuat p = toUnitD(a), q = toUnitD(b);
    double d = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    if (d < 0.0) {
        q = {-q.x, -q.y, -q.z, -q.w};
        d = -d;
    }
    double wp, wq;
    if (d > 0.9999995) {
        // Nearly the same rotation: the linear blend is exact to float precision.
        wp = 1.0 - t;
        wq = t;
    } else {
        double theta = std::acos(d);
        double s = std::sin(theta);
        wp = std::sin((1.0 - t) * theta) / s;
        wq = std::sin(t * theta) / s;
    }
    return toFloat({p.x * wp + q.x * wq, p.y * wp + q.y * wq, p.z * wp + q.z * wq, p.w * wp + q.w * wq});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Arriving gives exactly to, so that a turn run every frame ends on its target.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Normalize(Quaternion q) {
    double x = q.x, y = q.y, z = q.z, w = q.w;
    double n = std::sqrt(x * x + y * y + z * z + w * w);
    if (!(n > 1e-30)) return identity;
    return {static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n),
            static_cast<float>(w / n)};
}

bool Quaternion::Approximately(Quaternion a, Quaternion b, float toleranceDegrees) {
    return Angle(a, b) <= toleranceDegrees;
}

}  // namespace engine
