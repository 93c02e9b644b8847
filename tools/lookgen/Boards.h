#pragma once
#include <vector>

#include "Image.h"

namespace lookgen {

inline constexpr int BOARDS = 3;

// The pitch-side boards' texts, each texture in two halves, the sharp text below and a blurred copy above,
// the text once in the middle of a panel of ground, with their materials "mats/Board<n>" showing one half
// at a time, clamped at the texture's edges.
void writeBoards(std::vector<AssetFile>& out);

}  // namespace lookgen
