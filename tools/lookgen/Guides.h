#pragma once
#include <vector>

#include "Image.h"

namespace lookgen {

// The tutorial's pointing hand ("icons/tuto/finger"): white with a dark outline, the index finger pointing
// down, its tip FINGER_TIP_X from the left and FINGER_TIP_Y from the top of the picture. The game tints it
// for the pressed finger.
inline constexpr int FINGER_WIDTH = 128;
inline constexpr int FINGER_HEIGHT = 176;
inline constexpr int FINGER_TIP_X = 42;   // px from the left
inline constexpr int FINGER_TIP_Y = 172;  // px from the top
void writeGuides(std::vector<AssetFile>& out);

}  // namespace lookgen
