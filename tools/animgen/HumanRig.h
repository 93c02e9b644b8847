#pragma once
#include <vector>

#include "RigTables.h"

namespace animgen {

// The game's humanoid: 22 bones under the root bone "Armature", about 1.8 m tall. The field players', the
// keeper's and the wall's bodies share it; the keeper adds his hand points.
std::vector<BoneDef> humanBones();

std::vector<KeyPose> playerPoses();
std::vector<ClipDef> playerClips();
std::vector<KeyPose> keeperPoses();
std::vector<ClipDef> keeperClips();

RigDef playerRig();
RigDef keeperRig();
ControllerDef playerController();
ControllerDef keeperController();
ControllerDef menuController();

}  // namespace animgen
