#pragma once
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

// Scalar maths with the well-known component engine's names and rules.
// Angles are in degrees everywhere in the engine, except the plain trigonometric functions
// (Sin, Cos, Tan, Asin, Acos, Atan, Atan2), which work in radians like <cmath>.
// No function returns NaN for finite inputs: inputs outside a function's domain are clamped to
// the nearest point of the domain (Acos(1.0000001) = 0, Sqrt(-1e-9) = 0, Log(-1) = Log(0)).
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), as the well-known engine's Mathf.Epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // ---- Min / Max: a NaN operand gives the other operand. ----
    static constexpr float Min(float a, float b) {
        if (a != a) return b;
        if (b != b) return a;
        return a < b ? a : b;
    }
    static constexpr float Max(float a, float b) {
        if (a != a) return b;
        if (b != b) return a;
        return a > b ? a : b;
    }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // Mixed int / float operands (Max(0, speed)) use the float version.
    template <class A, class B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
             (std::is_floating_point_v<A> || std::is_floating_point_v<B>)) static constexpr float Min(A a,
                                                                                                      B b) {
        return Min(static_cast<float>(a), static_cast<float>(b));
    }
    template <class A, class B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
             (std::is_floating_point_v<A> || std::is_floating_point_v<B>)) static constexpr float Max(A a,
                                                                                                      B b) {
        return Max(static_cast<float>(a), static_cast<float>(b));
    }
    // An empty list gives 0; NaN entries are skipped (all NaN gives NaN).
    static constexpr float Min(std::initializer_list<float> values) {
        float result = values.size() == 0 ? 0.0f : *values.begin();
        for (float v : values)
            result = Min(result, v);
        return result;
    }
    static constexpr float Max(std::initializer_list<float> values) {
        float result = values.size() == 0 ? 0.0f : *values.begin();
        for (float v : values)
            result = Max(result, v);
        return result;
    }
    static constexpr int Min(std::initializer_list<int> values) {
        int result = values.size() == 0 ? 0 : *values.begin();
        for (int v : values)
            result = Min(result, v);
        return result;
    }
    static constexpr int Max(std::initializer_list<int> values) {
        int result = values.size() == 0 ? 0 : *values.begin();
        for (int v : values)
            result = Max(result, v);
        return result;
    }

    // ---- Clamping and interpolation. ----
    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    template <class A, class B, class C>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>&& std::is_arithmetic_v<C> &&
             (std::is_floating_point_v<A> || std::is_floating_point_v<B> ||
              std::is_floating_point_v<C>)) static constexpr float Clamp(A value, B min, C max) {
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // t is clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Lerp the shortest way round the circle; t is clamped.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    // Moves current toward target by at most maxDelta (a negative maxDelta moves away).
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    // The shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // Wraps t into [0, length]; 0 when length is 0.
    static float Repeat(float t, float length) {
        if (length == 0.0f) return 0.0f;
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Goes 0 -> length -> 0 as t grows.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Hermite ease between from and to; t is clamped.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring toward target; deltaTime is explicit (the maths module knows no clock):
    // pass Mathf::Infinity as maxSpeed for no limit.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    static constexpr bool Approximately(float a, float b) {
        float diff = b - a;
        float absA = a < 0 ? -a : a;
        float absB = b < 0 ? -b : b;
        return (diff < 0 ? -diff : diff) < Max(0.000001f * Max(absA, absB), Epsilon * 8.0f);
    }

    // ---- Signs, rounding. ----
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
    static constexpr int Abs(int i) { return i < 0 ? -i : i; }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Rounds to the nearest whole number, halves to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2.
    static float Round(float f) {
        float lower = std::floor(f);
        float diff = f - lower;
        if (diff < 0.5f) return lower;
        if (diff > 0.5f) return lower + 1.0f;
        return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    // Conversions to int saturate at the int range (NaN gives 0).
    static int RoundToInt(float f) { return toInt(Round(f)); }
    static int FloorToInt(float f) { return toInt(std::floor(f)); }
    static int CeilToInt(float f) { return toInt(std::ceil(f)); }

    // ---- Powers and trigonometry (radians). ----
    static float Sqrt(float f) { return f > 0.0f ? std::sqrt(f) : (f == f ? 0.0f : f); }
    // A negative base with a fractional exponent is outside the domain and counts as base 0.
    static float Pow(float f, float p) {
        if (f < 0.0f && std::floor(p) != p) f = 0.0f;
        return std::pow(f, p);
    }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f < 0.0f ? 0.0f : f); }
    static float Log(float f, float base) { return Log(f) / Log(base); }
    static float Log10(float f) { return std::log10(f < 0.0f ? 0.0f : f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(Clamp(f, -1.0f, 1.0f)); }
    static float Acos(float f) { return std::acos(Clamp(f, -1.0f, 1.0f)); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two >= value (1 for value <= 1).
    static constexpr int NextPowerOfTwo(int value) {
        int p = 1;
        while (p < value && p < (1 << 30))
            p <<= 1;
        return p;
    }

private:
    static int toInt(float f) {
        if (f != f) return 0;
        if (f >= 2147483648.0f) return INT_MAX;
        if (f <= -2147483648.0f) return INT_MIN;
        return static_cast<int>(f);
    }
};

}  // namespace engine
