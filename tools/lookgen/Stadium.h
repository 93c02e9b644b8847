#pragma once
#include <vector>

#include "Image.h"

namespace lookgen {

inline constexpr int GROUNDS = 4;
inline constexpr int CROWD_FRAMES = 32;

// The four pitches, each in its normal, close-up ("Big") and celebration ("Cele") shade, as textures and
// the materials "grounds/groundMat<n>", "grounds/groundMatBig<n>", "grounds/groundMatCele<n>".
void writeGrounds(std::vector<AssetFile>& out);
// The crowd's flipbook strips ("crowd/normal", "crowd/goal") and its material "mats/CrowdMat".
void writeCrowd(std::vector<AssetFile>& out);
// The materials the code starts from: scan lines, beards, numbers, the batched body, heads and shoes.
void writeFixedMaterials(std::vector<AssetFile>& out);

}  // namespace lookgen
