/*
 * Computes a shot's impulse and spin from direction, power and touch point, with no state of its
 * own. prepare runs when the aim is known; strike, groundCut and spin refine its result at
 * contact.
 */
#include "controls/ShootMath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"

using engine::Ease;
using engine::Mathf;
using engine::Vector3;

ShootMath::Prepared ShootMath::prepare(Vector3 shootDir, float powerPercent, engine::Vector2 touchPoint,
                                       float maxForce) {
    // sgn gives -1 for zero, but the factor beside it is then zero too, so a centred touch stays
    // centred.
    const float ex = sgn(touchPoint.x) * engine::evaluateEase(Ease::OutSine, std::fabs(touchPoint.x));
    const float ey = sgn(touchPoint.y) * std::fabs(touchPoint.y);
    const float offCentre = engine::Vector2{ex, ey}.magnitude();
    // An off-centre strike loses up to 3 % of its power; power 0 still strikes at 30 %.
    const float p =
        (0.7f * powerPercent + 0.3f) * Mathf::Lerp(1, 0.97f, engine::evaluateEase(Ease::InSine, offCentre));
    float lift = 0;
    if (ey < 0) {
        // A full low strike at power 1 has p = 0.97 and b of about 1.065, so the lift is about
        // 1.03, under the cap a of 1.3.
        const float a = Mathf::Lerp(0.35f, 1.3f, engine::evaluateEase(Ease::OutSine, -ey));
        const float b = Mathf::Lerp(3, 1.005f, p);
        lift = std::min(p * b, a) * std::fabs(ey);
    } else {
        lift = -p * Mathf::Lerp(0, 1.5f, ey);
    }
    const Vector3 v = shootDir + Vector3{0, lift, 0};
    Vector3 d = v.normalized();
    // Added after normalising, so a low strike ends up with more than unit length and gains
    // impulse.
    if (ey < 0) d.y += 0.2f * v.y;
    return {d * p * maxForce, {ex, ey, 0}, p};
}

Vector3 ShootMath::strike(Vector3 f, ShootAction type) {
    switch (type) {
        case ShootAction::HEAD:
            return f * 0.9f;
        case ShootAction::HEEL:
            f *= 0.8f;
            // Together with the line above, a heel strike keeps 40 % of the vertical part.
            f.y *= 0.5f;
            return f;
        case ShootAction::BACK:
            return f * 0.95f;
        case ShootAction::RUN:
            return f * 1.03f;
        case ShootAction::NORMAL:
        case ShootAction::BICYCLE:
            break;
    }
    return f;
}

Vector3 ShootMath::groundCut(Vector3 f, float ballHeight, float ballRadius) {
    if (f.y >= 0 || ballRadius <= 0) return f;
    // A ball resting on the ground has its centre one radius up, which keeps 0.2 + 0.8 * 0.5 = 60
    // % of the downward part.
    f.y *= Mathf::Lerp(0.2f, 1, ballHeight / (2 * ballRadius));
    return f;
}

Vector3 ShootMath::spin(Vector3 t, float powerPercent, float maxTorque) {
    // A touch at y = -1 gives 4, and from -0.25 upward the limit of 7 holds.
    const float top = std::min(7.0f, (t.y + 2) * 4);
    const float side = maxTorque * sgn(t.x) * engine::evaluateEase(Ease::InOutSine, std::fabs(t.x)) * -0.4f *
                       Mathf::Lerp(1.2f, 1, std::fabs(powerPercent - 0.8f) / 0.2f);
    return {top, side, 0};
}
