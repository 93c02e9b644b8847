#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The way a panel travels when it comes in; its hidden place lies on the side it comes from.
enum class SlideDirection : std::int32_t {
    leftToRight = 0,
    rightToLeft = 1,
    topToBottom = 2,
    bottomToTop = 3,
};

// The hidden place of a panel resting at rest, ratio panel widths (or heights) of size away; the origin
// for a value outside the four.
engine::Vector3 slideHidePos(engine::Vector3 rest, SlideDirection direction, float ratio,
                             engine::Vector2 size);
