#pragma once
#include <vector>

#include "Image.h"

namespace lookgen {

// The invented nations' flags, "icons/flags/<flag>" by the flag names of the nation table.
void writeFlags(std::vector<AssetFile>& out);

}  // namespace lookgen
