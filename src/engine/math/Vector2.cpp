/*
 * Holds the Vector2 operations that need a square root, an angle or several steps. They work on
 * copies and return the result; SmoothDamp also updates the caller's velocity, which must be kept
 * from one call to the next.
 */
#include "engine/math/Vector2.h"

#include <cmath>

namespace engine {

float Vector2::Angle(Vector2 from, Vector2 to) {
    // In double: no overflow, and no float noise near 0 and 180 degrees.
    double denominator = from.preciseMagnitude() * to.preciseMagnitude();
    if (denominator < 1e-15) return 0.0f;
    double dot = (static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y) / denominator;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    dot = dot < -1.0 ? -1.0 : (dot > 1.0 ? 1.0 : dot);
    return static_cast<float>(std::acos(dot) * (180.0 / 3.14159265358979323846));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 d = target - current;
    float sqrDist = d.sqrMagnitude();
    // Equal points return first, since the division below would be by zero. From (0, 0) to (3, 4)
    // with a delta of 2, 25 > 4, so the step gives (1.2, 1.6). A negative delta moves away from
    // the target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x without calling exp: for x = 1 it gives 1 / 2.715 = 0.3683 against 0.3679.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = current - target;
    Vector2 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) change = change / std::sqrt(sqrMag) * maxChange;
    // target now means the point left after limiting the distance; originalTo keeps the real one
    // for the overshoot test.
    target = current - change;
    Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;
    // Never overshoot the target.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = zero;
    }
    return output;
}

}  // namespace engine
