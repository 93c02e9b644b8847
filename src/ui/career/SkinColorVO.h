#pragma once
#include "engine/math/Color.h"

// One colour option: its position in its palette list, which is what the career stores, and the colour.
struct SkinColorVO {
    int id = 0;
    engine::Color color;
};
