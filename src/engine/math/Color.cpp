#include "engine/math/Color.h"

namespace engine {

namespace {

std::uint8_t toByte(float unit) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(unit) * 255.0f));
}

std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(Mathf::Clamp(Mathf::RoundToInt(a + (b - a) * t), 0, 255));
}

}  // namespace

Color::operator Color32() const {
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    return {lerpByte(a.r, b.r, t), lerpByte(a.g, b.g, t), lerpByte(a.b, b.b, t), lerpByte(a.a, b.a, t)};
}

}  // namespace engine
