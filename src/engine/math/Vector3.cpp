/*
 * Holds the longer Vector3 operations: angles, turning, smoothing, projection and building
 * orthonormal bases. The turning functions split a vector into length and direction, rotate the
 * direction with rotateAbout and scale it back. Where two directions are nearly parallel or
 * opposite, their cross product gives no reliable axis, so these cases branch off first, to a
 * straight-line move or to an axis from orthoNormalVector.
 */
#include "engine/math/Vector3.h"

#include <cmath>

namespace engine {

namespace {

// Used both as a shortest usable length and as the margin by which a cosine counts as 1 or -1,
// about 0.26 degrees.
constexpr float kDirectionEpsilon = 1e-5f;

// A unit vector orthogonal to the unit vector n.
Vector3 orthoNormalVector(Vector3 n) {
    constexpr float kOneOverSqrt2 = 0.70710678118654752f;
    // Picks the pair of components whose squares sum to at least about one half, so the root is
    // never near zero. For n = (0, 0, 1) the other branch would divide by zero; this one gives (0,
    // -1, 0).
    if (std::fabs(n.z) > kOneOverSqrt2) {
        float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

// v rotated about the unit axis by radians (Rodrigues), in double for accuracy.
Vector3 rotateAbout(Vector3 v, Vector3 axis, double radians) {
    // The three terms are v scaled by the cosine, the cross product scaled by the sine, and the
    // part along the axis put back. A quarter turn of forward about up gives right. An axis that
    // is not unit length would distort the result.
    double c = std::cos(radians), s = std::sin(radians);
    double ax = axis.x, ay = axis.y, az = axis.z;
    double vx = v.x, vy = v.y, vz = v.z;
    double dot = ax * vx + ay * vy + az * vz;
    double cx = ay * vz - az * vy, cy = az * vx - ax * vz, cz = ax * vy - ay * vx;
    return {static_cast<float>(vx * c + cx * s + ax * dot * (1.0 - c)),
            static_cast<float>(vy * c + cy * s + ay * dot * (1.0 - c)),
            static_cast<float>(vz * c + cz * s + az * dot * (1.0 - c))};
}

// Moves a length toward another by at most maxDelta.
float moveLength(float from, float to, float maxDelta) {
    // The step stops at to: from 2 to 5 by 1 gives 3, and from 5 to 4.5 by 1 gives 4.5.
    float delta = to - from;
    if (delta > 0.0f) return from + Mathf::Min(delta, maxDelta);
    return from - Mathf::Min(-delta, maxDelta);
}

}  // namespace

float Vector3::Angle(Vector3 from, Vector3 to) {
    // In double: no overflow, and no float noise near 0 and 180 degrees.
    double denominator = from.preciseMagnitude() * to.preciseMagnitude();
    if (denominator < 1e-15) return 0.0f;
    double dot = (static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y +
                  static_cast<double>(from.z) * to.z) /
                 denominator;
    dot = dot < -1.0 ? -1.0 : (dot > 1.0 ? 1.0 : dot);
    return static_cast<float>(std::acos(dot) * (180.0 / 3.14159265358979323846));
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the side of the axis matters, not its length: swapping from and to reverses the cross
    // product and so the sign.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float aMag = a.magnitude();
    float bMag = b.magnitude();
    // A near-zero vector has no direction to turn, so the blend is a straight line.
    if (aMag < kDirectionEpsilon || bMag < kDirectionEpsilon) return LerpUnclamped(a, b, t);
    // Length and direction are blended apart. Halfway from (2, 0, 0) to (0, 4, 0) the length is 3
    // and the turn 45 degrees, giving about (2.12, 2.12, 0), where a plain Lerp would give (1, 2,
    // 0).
    float length = Mathf::LerpUnclamped(aMag, bMag, t);
    float dot = Dot(a, b) / (aMag * bMag);
    if (dot > 1.0f - kDirectionEpsilon) return LerpUnclamped(a, b, t);
    Vector3 aUnit = a / aMag;
    if (dot < -1.0f + kDirectionEpsilon) {
        // Opposite directions: turn about any axis orthogonal to a.
        return rotateAbout(aUnit, orthoNormalVector(aUnit), Mathf::PI * static_cast<double>(t)) * length;
    }
    Vector3 axis = Cross(a, b).normalized();
    double angle = std::acos(static_cast<double>(dot)) * t;
    return rotateAbout(aUnit, axis, angle) * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float sqrDist = d.sqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta,
                               float maxMagnitudeDelta) {
    float currentMag = current.magnitude();
    float targetMag = target.magnitude();
    if (currentMag <= kDirectionEpsilon || targetMag <= kDirectionEpsilon)
        return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 currentUnit = current / currentMag;
    Vector3 targetUnit = target / targetMag;
    float dot = Dot(currentUnit, targetUnit);
    // Directions this close count as aligned, leaving the length as the main difference, so
    // maxMagnitudeDelta alone limits the step.
    if (dot > 1.0f - kDirectionEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    double maxRadians = static_cast<double>(maxDegreesDelta) * Mathf::Deg2Rad;
    float length = moveLength(currentMag, targetMag, maxMagnitudeDelta);
    if (dot < -1.0f + kDirectionEpsilon)
        return rotateAbout(currentUnit, orthoNormalVector(currentUnit), maxRadians) * length;
    double angle = std::acos(static_cast<double>(dot));
    // Near-parallel and opposite pairs have already returned, so this cross product is at least
    // about 0.0045 long, well above the length at which normalized() returns zero.
    Vector3 axis = Cross(currentUnit, targetUnit).normalized();
    // The turn is capped at the angle between the two: with a limit of 30 degrees, vectors 90
    // apart turn 30 and vectors 20 apart turn 20.
    return rotateAbout(currentUnit, axis, maxRadians < angle ? maxRadians : angle) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sqrMag = change.sqrMagnitude();
    // An infinite maxSpeed makes both sides of the limit infinite, so nothing is clamped.
    if (sqrMag > maxChange * maxChange) change = change / std::sqrt(sqrMag) * maxChange;
    target = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // Uses the incoming velocity, which temp has already read. From rest, 10 units away, with
    // smoothTime 0.5 and deltaTime 0.25, omega is 4 and the decay 0.3683, so the call covers about
    // 2.63 units and leaves a speed near 14.7.
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // Never overshoot the target.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        // A kept velocity would carry the next call past the target.
        currentVelocity = zero;
    }
    return output;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) on (2, 0, 0) gives
    // 6 / 4 * 2 = 3 along x.
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    // Comparing squares avoids a square root for vectors already short enough.
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    float mag = normal.magnitude();
    normal = mag > kDirectionEpsilon ? normal / mag : right;
    // normal must be unit length by now, or the wrong amount is removed. With normal (0, 1, 0),
    // tangent (1, 1, 0) becomes (1, 0, 0). A tangent parallel to normal shrinks to about zero and
    // is replaced below.
    tangent -= Dot(normal, tangent) * normal;
    mag = tangent.magnitude();
    tangent = mag < kDirectionEpsilon ? orthoNormalVector(normal) : tangent / mag;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    // One subtraction suffices because normal and tangent are already orthogonal. The binormal
    // stays on the side the caller gave; the cross product decides its side only when nothing
    // usable is left.
    binormal -= Dot(normal, binormal) * normal + Dot(tangent, binormal) * tangent;
    float mag = binormal.magnitude();
    binormal = mag < kDirectionEpsilon ? Cross(normal, tangent) : binormal / mag;
}

}  // namespace engine
