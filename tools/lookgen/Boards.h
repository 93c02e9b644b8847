#pragma once
#include <vector>

#include "Image.h"

namespace lookgen {

inline constexpr int BOARDS = 3;

// The pitch-side boards' running texts, each texture in two halves, the sharp text below and a blurred
// copy above, with their materials "mats/Board<n>" showing one half at a time.
void writeBoards(std::vector<AssetFile>& out);

}  // namespace lookgen
