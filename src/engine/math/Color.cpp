/*
 * Converts and blends colours in byte form, rounding each channel on its own through Mathf.
 */
#include "engine/math/Color.h"

namespace engine {

namespace {

std::uint8_t toByte(float unit) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(unit) * 255.0f));
}

// The clamp matters when t is outside [0, 1]: from 200 to 250 at t = 2 gives 300, stored as 255.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(Mathf::Clamp(Mathf::RoundToInt(a + (b - a) * t), 0, 255));
}

}  // namespace

Color::operator Color32() const {
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 from, Color32 to, float t) {
    return {lerpByte(from.r, to.r, t), lerpByte(from.g, to.g, t), lerpByte(from.b, to.b, t),
            lerpByte(from.a, to.a, t)};
}

}  // namespace engine
