#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Easing curves over a fraction p in [0, 1]. The back curves overshoot below 0 or above 1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InCubic,
    OutQuad,  // the default of tweens, as in the well-known tween library
    OutQuart,
    InBack,
    OutBack,
};

float evaluateEase(Ease ease, float p);

// Names as written in asset files: "linear", "inSine", "outSine", "inOutSine", "inCubic", "outQuad",
// "outQuart", "inBack", "outBack".
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace engine
