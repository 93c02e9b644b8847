/*
 * Maps contact velocities to damped velocities and sound strengths. The functions keep no state,
 * so the caller decides when and how often a factor applies, and repeated calls compound.
 */
#include "core/BallContactRules.h"

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "core/NetCollider.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

float BallContactRules::hitStrength(Vector3 relativeVelocity) {
    // 10 m/s gives 0.5; from 20 m/s up it is 1, and the faintest touch still gives 0.1.
    return Mathf::Clamp(relativeVelocity.magnitude() / 20.0f, 0.1f, 1.0f);
}

float BallContactRules::boardHitVolume(Vector3 relativeVelocity) {
    return Mathf::Clamp(relativeVelocity.magnitude() / 45.0f, 0.0f, 0.6f);
}

float BallContactRules::groundHitVolume(Vector3 relativeVelocity) {
    return Mathf::Clamp(std::fabs(relativeVelocity.y) / 45.0f, 0.0f, 0.6f);
}

Vector3 BallContactRules::afterDoor(Vector3 v) {
    return {0.75f * v.x, v.y > 0 ? 0.75f * v.y : v.y, 0.75f * v.z};
}

BallContactRules::Damping BallContactRules::keeperDamping(bool hand, bool upright) {
    if (hand) return {0.9f, upright ? 0.85f : 0.95f};
    return {0.7f, upright ? 0.4f : 0.5f};
}

Vector3 BallContactRules::afterNet(int netType, Vector3 v, Vector3 ballPos, float leftPostX,
                                   float rightPostX) {
    switch (netType) {
        case NetCollider::NET_TYPE_TOP:
            // Only a ball above the bar and not rising loses vertical speed to the roof.
            if (v.y <= 0 && ballPos.y > GameConfig::doorHeight) v.y *= 0.5f;
            return v;
        case NetCollider::NET_TYPE_FRONT: {
            // Back toward the pitch at no more than 0.25 m/s along z.
            float x = 0.35f * v.x, z = 0.45f * v.z;
            // x shrinks by the same ratio as z, which keeps the direction: x 1.4 and z -4.5 are
            // both divided by 18, giving about 0.08 and -0.25.
            if (z < -0.25f) {
                x = x / (-4.0f * z);
                z = -0.25f;
            }
            return {x, v.y, z};
        }
        case NetCollider::NET_TYPE_SIDE_LEFT:
            // Slows a ball on the goal side of the post or moving inward; one outside and moving
            // away keeps its velocity.
            if (ballPos.x > leftPostX || v.x > 0) return {0.8f * v.x, v.y, 0.9f * v.z};
            return v;
        case NetCollider::NET_TYPE_SIDE_RIGHT:
            if (ballPos.x < rightPostX || v.x < 0) return {0.8f * v.x, v.y, 0.9f * v.z};
            return v;
        default:
            return v;
    }
}

float BallContactRules::netSound(float r, float u) {
    return r * (0.8f * u + 0.2f);
}

float BallContactRules::postSound(float r, Vector3 before, Vector3 after) {
    // A turn of 45 degrees gives 0.5 and so 0.6 r; up to 1.8 degrees is silent.
    float a = Mathf::Clamp01(Vector3::Angle(after, before) / 90.0f);
    return a > 0.02f ? r * (0.8f * a + 0.2f) : 0.0f;
}

float BallContactRules::rollFactor(Vector3 v) {
    // At 10 m/s about 0.986 is kept; 0.999 is reached near 17 m/s.
    return Mathf::Clamp(Mathf::Lerp(0.98f, 0.999f, v.sqrMagnitude() / 300.0f), 0.98f, 0.999f);
}

Vector3 BallContactRules::onTopNet(Vector3 v) {
    float h = v.x * v.x + v.z * v.z;
    // Nothing is lost horizontally at 4 m/s, while at 2 m/s the factor is 0.925.
    float k = Mathf::Lerp(0.9f, 1.0f, h * 0.0625f);
    return {k * v.x, 0.5f * v.y, k * v.z};
}

Vector3 BallContactRules::leavingKeeper(Vector3 v, Vector3 enterVel) {
    float speed = v.magnitude();
    float most = std::min(10.0f, enterVel.magnitude());
    // Entering at 15 and leaving at 12 gives 10 m/s; speeds up to 6 m/s pass unchanged.
    if (speed > 6 && speed > most) return v * (most / speed);
    return v;
}
