/*
 * Evaluates closed-form curves running from b at t = 0 to b + c at t = d; t is not clamped.
 */
#include "ui/framework/EaseUtil.h"

#include <cmath>

#include "engine/math/Mathf.h"

float EaseUtil::CubicEaseout(float t, float b, float c, float d) {
    // Halfway, s is -0.5, giving b + 0.875c.
    float s = t / d - 1;
    return c * (s * s * s + 1) + b;
}

float EaseUtil::SinEaseInout(float t, float b, float c, float d) {
    return -c / 2 * (std::cos(engine::Mathf::PI * t / d) - 1) + b;
}

float EaseUtil::EaseOutQuad(float t, float b, float c, float d) {
    float s = t / d;
    return -c * s * (s - 2) + b;
}

float EaseUtil::EaseOutCube(float t, float b, float c, float d) {
    return CubicEaseout(t, b, c, d);
}
