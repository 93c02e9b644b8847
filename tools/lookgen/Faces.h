#pragma once
#include <vector>

#include "Image.h"

namespace lookgen {

inline constexpr int HAIR_STYLES = 11;   // "head/0" to "head/10"
inline constexpr int BEARD_STYLES = 14;  // "beard/1" to "beard/13"; 0 is none
inline constexpr int FIRST_NUMBER = 2;   // "number/2" to "number/21": every shirt number given
inline constexpr int LAST_NUMBER = 21;

// Shirt numbers: white digits on nothing, for the number material to colour.
void writeNumbers(std::vector<AssetFile>& out);
// Heads (hair where alpha is 1, skin elsewhere, with the face's features) and beards.
void writeHeads(std::vector<AssetFile>& out);
void writeBeards(std::vector<AssetFile>& out);
// The customisation's pictures of each hair style ("icons/head/N") and beard ("icons/beard/N", 0 none): a
// face seen from the front.
void writeStyleIcons(std::vector<AssetFile>& out);

}  // namespace lookgen
