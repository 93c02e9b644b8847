#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// The overshoot of the standard back curves (about 10 %).
constexpr float kBack = 1.70158f;

constexpr std::array<std::pair<Ease, std::string_view>, 9> kNames{{
    {Ease::Linear, "linear"},
    {Ease::InSine, "inSine"},
    {Ease::OutSine, "outSine"},
    {Ease::InOutSine, "inOutSine"},
    {Ease::InCubic, "inCubic"},
    {Ease::OutQuad, "outQuad"},
    {Ease::OutQuart, "outQuart"},
    {Ease::InBack, "inBack"},
    {Ease::OutBack, "outBack"},
}};

}  // namespace

float evaluateEase(Ease ease, float p) {
    constexpr float halfPi = Mathf::PI / 2;
    switch (ease) {
        case Ease::Linear:
            return p;
        case Ease::InSine:
            return std::sin((p - 1) * halfPi) + 1;
        case Ease::OutSine:
            return std::sin(p * halfPi);
        case Ease::InOutSine:
            return (1 - std::cos(p * Mathf::PI)) / 2;
        case Ease::InCubic:
            return p * p * p;
        case Ease::OutQuad:
            return 1 - (1 - p) * (1 - p);
        case Ease::OutQuart: {
            float q = p - 1;
            return 1 - q * q * q * q;
        }
        case Ease::InBack:
            return p * p * ((kBack + 1) * p - kBack);
        case Ease::OutBack: {
            float q = p - 1;
            return 1 + q * q * ((kBack + 1) * q + kBack);
        }
    }
    return p;
}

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
