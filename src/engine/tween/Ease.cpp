/*
 * Computes easing curves and converts between curves and their asset names. Most curves are
 * written once as an "in" function, and inForm, outForm and inOutForm derive the variants by
 * mirroring and halving it. evaluateEase selects the curve and the form; the name lookups share
 * one table. Nothing here keeps state, so the result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// The overshoot of the standard back curves (about 10 %).
constexpr float kBack = 1.70158f;
// In the in-out form each half is drawn at half height, which would halve the overshoot. The
// larger constant (about 2.595) dips to about -0.2, so that half of it is again about 10 %.
constexpr float kBackInOut = kBack * 1.525f;

// Order does not matter, as both lookups scan the table. A new curve needs a row here, a larger
// count and a case in evaluateEase; a count larger than the rows would leave entries that pair
// Linear with an empty name.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "linear"},           {Ease::InSine, "inSine"},
    {Ease::OutSine, "outSine"},         {Ease::InOutSine, "inOutSine"},
    {Ease::InQuad, "inQuad"},           {Ease::OutQuad, "outQuad"},
    {Ease::InOutQuad, "inOutQuad"},     {Ease::InCubic, "inCubic"},
    {Ease::OutCubic, "outCubic"},       {Ease::InOutCubic, "inOutCubic"},
    {Ease::InQuart, "inQuart"},         {Ease::OutQuart, "outQuart"},
    {Ease::InOutQuart, "inOutQuart"},   {Ease::InQuint, "inQuint"},
    {Ease::OutQuint, "outQuint"},       {Ease::InOutQuint, "inOutQuint"},
    {Ease::InExpo, "inExpo"},           {Ease::OutExpo, "outExpo"},
    {Ease::InOutExpo, "inOutExpo"},     {Ease::InCirc, "inCirc"},
    {Ease::OutCirc, "outCirc"},         {Ease::InOutCirc, "inOutCirc"},
    {Ease::InBack, "inBack"},           {Ease::OutBack, "outBack"},
    {Ease::InOutBack, "inOutBack"},     {Ease::InElastic, "inElastic"},
    {Ease::OutElastic, "outElastic"},   {Ease::InOutElastic, "inOutElastic"},
    {Ease::InBounce, "inBounce"},       {Ease::OutBounce, "outBounce"},
    {Ease::InOutBounce, "inOutBounce"},
}};

// The three forms of a curve given by its "in" form.
template <class In>
float inForm(In in, float p) {
    return in(p);
}
// Turns the curve by half a circle: time runs backwards and the value is taken from 1. For quad at
// p = 0.25 this gives 1 - 0.75 * 0.75 = 0.4375.
template <class In>
float outForm(In in, float p) {
    return 1 - in(1 - p);
}
// The "in" curve squeezed into the first half, then its mirror image. For quad, p = 0.25 gives
// 0.125 and p = 0.75 gives 0.875; the halves meet at 0.5.
template <class In>
float inOutForm(In in, float p) {
    return p < 0.5f ? in(2 * p) / 2 : 1 - in(2 - 2 * p) / 2;
}

float power(float p, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= p;
    return r;
}

// Four parabolas of equal curvature that touch 1 where they join. Since n is d * d, the first
// reaches 1 at p = 1 / d; the later ones are centred on their interval and lifted to their lowest
// value. Example: p = 0.5 falls in the second and gives about 0.0156 + 0.75 = 0.766.
float outBounce(float p) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (p < 1 / d) return n * p * p;
    if (p < 2 / d) {
        p -= 1.5f / d;
        return n * p * p + 0.75f;
    }
    if (p < 2.5f / d) {
        p -= 2.25f / d;
        return n * p * p + 0.9375f;
    }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}

float inElastic(float p) {
    // The ends are pinned because the formula leaves about -0.0005 at p = 0, and a tween would not
    // start exactly on its start value.
    if (p <= 0 || p >= 1) return p <= 0 ? 0.0f : 1.0f;
    return -std::pow(2.0f, 10 * p - 10) * std::sin((10 * p - 10.75f) * (2 * Mathf::PI / 3));
}

}  // namespace

// p is not clamped here: Linear hands it back as it is, so callers keep it within [0, 1].
float evaluateEase(Ease ease, float p) {
    constexpr float halfPi = Mathf::PI / 2;
    auto quad = [](float q) { return q * q; };
    auto cubic = [](float q) { return q * q * q; };
    auto quart = [](float q) { return power(q, 4); };
    auto quint = [](float q) { return power(q, 5); };
    // Without the test, q = 0 would give 2^-10, about 0.001, instead of 0.
    auto expo = [](float q) { return q <= 0 ? 0.0f : std::pow(2.0f, 10 * q - 10); };
    // The max keeps rounding just above 1 from giving the square root a negative argument, and so
    // a NaN.
    auto circ = [](float q) { return 1 - std::sqrt(std::max(0.0f, 1 - q * q)); };
    auto back = [](float q) { return q * q * ((kBack + 1) * q - kBack); };
    auto backInOut = [](float q) { return q * q * ((kBackInOut + 1) * q - kBackInOut); };
    // Bounce is defined by its "out" form, so here the "in" form is the derived one.
    auto bounce = [](float q) { return 1 - outBounce(1 - q); };
    switch (ease) {
        case Ease::Linear:
            return p;
        case Ease::InSine:
            return std::sin((p - 1) * halfPi) + 1;
        case Ease::OutSine:
            return std::sin(p * halfPi);
        case Ease::InOutSine:
            return (1 - std::cos(p * Mathf::PI)) / 2;
        case Ease::InQuad:
            return inForm(quad, p);
        case Ease::OutQuad:
            return outForm(quad, p);
        case Ease::InOutQuad:
            return inOutForm(quad, p);
        case Ease::InCubic:
            return inForm(cubic, p);
        case Ease::OutCubic:
            return outForm(cubic, p);
        case Ease::InOutCubic:
            return inOutForm(cubic, p);
        case Ease::InQuart:
            return inForm(quart, p);
        case Ease::OutQuart:
            return outForm(quart, p);
        case Ease::InOutQuart:
            return inOutForm(quart, p);
        case Ease::InQuint:
            return inForm(quint, p);
        case Ease::OutQuint:
            return outForm(quint, p);
        case Ease::InOutQuint:
            return inOutForm(quint, p);
        case Ease::InExpo:
            return inForm(expo, p);
        case Ease::OutExpo:
            return p >= 1 ? 1.0f : outForm(expo, p);
        case Ease::InOutExpo:
            return p <= 0 || p >= 1 ? p : inOutForm(expo, p);
        case Ease::InCirc:
            return inForm(circ, p);
        case Ease::OutCirc:
            return outForm(circ, p);
        case Ease::InOutCirc:
            return inOutForm(circ, p);
        case Ease::InBack:
            return inForm(back, p);
        case Ease::OutBack:
            return outForm(back, p);
        case Ease::InOutBack:
            return inOutForm(backInOut, p);
        case Ease::InElastic:
            return inElastic(p);
        case Ease::OutElastic:
            return outForm(inElastic, p);
        case Ease::InOutElastic:
            return inOutForm(inElastic, p);
        case Ease::InBounce:
            return inForm(bounce, p);
        case Ease::OutBounce:
            return outBounce(p);
        case Ease::InOutBounce:
            return inOutForm(bounce, p);
    }
    // Reached for a value outside the enumeration, which is treated as linear, matching the
    // fallback of easeName.
    return p;
}

// The match is exact, including case; an unknown or empty name gives nullopt, so the caller
// chooses the fallback.
std::optional<Ease> easeFromName(std::string_view name) {
    for (const auto& [ease, text] : kNames) {
        if (text == name) return ease;
    }
    return std::nullopt;
}

std::string_view easeName(Ease ease) {
    for (const auto& [e, text] : kNames) {
        if (e == ease) return text;
    }
    return "linear";
}

}  // namespace engine
