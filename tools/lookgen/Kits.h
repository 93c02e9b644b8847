#pragma once
#include <string>
#include <vector>

#include "Image.h"

namespace lookgen {

enum class Pattern { Plain, Stripes, Hoops, Halves, Sash, Pinstripes, Chevron, Sleeves, Quarters };

// One invented kit: shirt colour and its second colour (the pattern's), shorts, socks and trim.
struct KitDesign {
    std::string id;  // the folder under kits/Mats/ and kits/Tex/
    Rgb shirt;
    Rgb second;
    Pattern pattern;
    Rgb shorts;
    Rgb socks;
    Rgb trim;
};

// Every kit the clash rule and the team table know (1 to 30, 101 and 102), the two training kits (1001,
// 1002) and the keepers' kit ("keeper").
const std::vector<KitDesign>& kitDesigns();

// The three textures and three materials of a kit.
void writeKit(const KitDesign& kit, std::vector<AssetFile>& out);
// The customisation's picture of a numbered kit ("kitIcons/N"): shirt, sleeves and shorts from the front.
void writeKitIcon(const KitDesign& kit, std::vector<AssetFile>& out);

}  // namespace lookgen
