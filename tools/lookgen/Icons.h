#pragma once
#include <vector>

#include "Image.h"

namespace lookgen {

// The pictures of the balances and the guidance: "icons/ui/coin", "gem", "energy", "star" (star points),
// "teamStar" (a star of a team's strength),
// "hand" (the pointer, its finger down) and "replay" (a saved replay's row).
void writeInterfaceIcons(std::vector<AssetFile>& out);
// One white picture for each tab of the hub: "icons/tabs/shop", "player", "match", "challenge", "more".
void writeTabIcons(std::vector<AssetFile>& out);
// The boost items' pictures "icons/items/<id>" and the talents' "icons/talents/<id>", by the ids of their
// tables.
void writeItemIcons(std::vector<AssetFile>& out);
void writeTalentIcons(std::vector<AssetFile>& out);

}  // namespace lookgen
