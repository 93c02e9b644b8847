#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// The colour palettes of the bodies, set on the body's asset: skin tones (0 to 3 light, 4 and 5 dark),
// hair colours and shoe colours.
class PlayerColors : public engine::Component {
public:
    std::vector<engine::Color> skinColors;
    std::vector<engine::Color> hairColors;
    std::vector<engine::Color> shoesColors;
};
