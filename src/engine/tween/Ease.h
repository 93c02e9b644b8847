#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Easing curves over a fraction p in [0, 1], the standard family: each curve eased in, out, and in then
// out. The back curves overshoot below 0 or above 1, the elastic ones swing past both ends.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default of tweens, as in the well-known tween library
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float evaluateEase(Ease ease, float p);

// Names as written in asset files: "linear", "inSine", "outSine", "inOutSine", "inQuad", ... "inOutBounce".
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace engine
