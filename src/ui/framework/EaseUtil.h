#pragma once

// Easing formulas for hand-made tweens: t the time, b the start value, c the change, d the whole time.
class EaseUtil {
public:
    static float CubicEaseout(float t, float b, float c, float d);
    static float SinEaseInout(float t, float b, float c, float d);
    static float EaseOutQuad(float t, float b, float c, float d);
    static float EaseOutCube(float t, float b, float c, float d);
};
