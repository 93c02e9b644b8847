/*
 * Defines a byte colour and a float colour that convert into each other, with blending, comparison
 * and arithmetic. Arithmetic and the float blends work on Color and do not limit their results, so
 * values may leave [0, 1] in between; the conversion to Color32 is what clamps them. Each type's
 * conversion names the other, which dictates the order of the declarations here.
 */
#pragma once
#include <cassert>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine {

// Declared early because Color32 names it as a conversion result before it is defined.
struct Color;

// A colour of four bytes (textures, vertex colours). Converts implicitly to and from Color.
struct Color32 {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;

    // Only declared here: the body has to build a Color, so it follows once that type is complete.
    constexpr operator Color() const;
    // Component-wise lerp, t clamped to [0, 1]; each byte rounded half to even.
    static Color32 Lerp(Color32 from, Color32 to, float t);
    // t may lie outside [0, 1]; each byte then stops at 0 or 255 instead of wrapping round.
    static Color32 LerpUnclamped(Color32 from, Color32 to, float t);

    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }
};

// A linear RGBA colour of floats, normally in [0, 1]. The named colours are the well-known engine's
// (its yellow is (1, 0.92, 0.016)).
struct Color {
    float r;
    float g;
    float b;
    // Opaque by default, so Color{1, 0, 0} needs no fourth value.
    float a = 1.0f;

    // Color is still incomplete inside its own definition, so these are declared const here and
    // defined as constexpr below the struct.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // Index 0 to 3 selects r, g, b, a. The reference allows writing to a channel by number.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
    }

    // Each component clamped to [0, 1], times 255, rounded half to even.
    operator Color32() const;

    // Perceived brightness (0.299 r + 0.587 g + 0.114 b).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, so a transparent colour can still give 1.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    // Component-wise lerp, t clamped to [0, 1].
    static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
    // t outside [0, 1] extrapolates: a channel going from 0.2 to 0.6 gives about 1.0 at t = 2.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // Every channel, alpha included, must be within tolerance. A NaN channel makes the result
    // false, as its comparison fails.
    static bool Approximately(Color x, Color y, float tolerance = 1e-5f) {
        auto near = [tolerance](float p, float q) { return Mathf::Abs(p - q) <= tolerance; };
        return near(x.r, y.r) && near(x.g, y.g) && near(x.b, y.b) && near(x.a, y.a);
    }

    // Exact comparison; use Color::Approximately for a tolerance.
    friend constexpr bool operator==(Color x, Color y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }
    // Alpha is added like the other channels, so the sum of two opaque colours has alpha 2 until
    // it is clamped.
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Component-wise product (tinting).
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scales alpha too: white * 0.5f is half transparent, not an opaque grey. To darken only,
    // restore alpha afterwards.
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr Color operator*(float k, Color x) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr Color operator/(Color x, float k) { return {x.r / k, x.g / k, x.b / k, x.a / k}; }
};

// inline lets this header be included in many source files while each constant remains a single
// object.
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// The fractions are 235/255 and 4/255, so as a Color32 this is exactly (255, 235, 4, 255).
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// Dividing by 255 maps 255 to exactly 1. Converting back rounds to the nearest byte, so a byte
// colour survives the round trip unchanged.
constexpr Color32::operator Color() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
