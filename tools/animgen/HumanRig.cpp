// Joint frames are aligned with the body at rest (x right, y up, z forward); PoseKit.h gives the signs.
#include "HumanRig.h"

#include "PoseKit.h"

namespace animgen {

std::vector<BoneDef> humanBones() {
    return {
        {kRootBone, "", {0, 0, 0}},
        {kHipBone, kRootBone, {0, 0.95f, 0}},
        {"spine", kHipBone, {0, 0.1f, 0}},
        {"chest", "spine", {0, 0.2f, 0}},
        {"neck", "chest", {0, 0.22f, 0}},
        {"head", "neck", {0, 0.1f, 0}},
        {"shoulder.L", "chest", {-0.04f, 0.18f, 0}},
        {"upperarm.L", "shoulder.L", {-0.14f, 0, 0}},
        {"forearm.L", "upperarm.L", {0, -0.28f, 0}},
        {"hand.L", "forearm.L", {0, -0.25f, 0}},
        {"shoulder.R", "chest", {0.04f, 0.18f, 0}},
        {"upperarm.R", "shoulder.R", {0.14f, 0, 0}},
        {"forearm.R", "upperarm.R", {0, -0.28f, 0}},
        {"hand.R", "forearm.R", {0, -0.25f, 0}},
        {"thigh.L", kHipBone, {-0.1f, -0.04f, 0}},
        {"shin.L", "thigh.L", {0, -0.42f, 0}},
        {"foot.L", "shin.L", {0, -0.41f, 0}},
        {"toe.L", "foot.L", {0, -0.06f, 0.12f}},
        {"thigh.R", kHipBone, {0.1f, -0.04f, 0}},
        {"shin.R", "thigh.R", {0, -0.42f, 0}},
        {"foot.R", "shin.R", {0, -0.41f, 0}},
        {"toe.R", "foot.R", {0, -0.06f, 0.12f}},
    };
}

namespace {

// Each shoe's sole under the ball of the foot, where the game puts the ball it kicks.
std::vector<MarkerDef> shoes() {
    return {
        {"ShoesBottom", "foot.L", {0, -0.08f, 0.05f}},
        {"ShoesBottom", "foot.R", {0, -0.08f, 0.05f}},
    };
}

}  // namespace

RigDef playerRig() {
    return {"", kHipBone, humanBones(), shoes(), playerPoses(), playerClips(), kRootBone};
}

// The palms, between which a held ball sits.
RigDef keeperRig() {
    std::vector<MarkerDef> markers = shoes();
    markers.push_back({"handL", "hand.L", {0, -0.08f, 0.03f}});
    markers.push_back({"handR", "hand.R", {0, -0.08f, 0.03f}});
    return {"", kHipBone, humanBones(), markers, keeperPoses(), keeperClips(), kRootBone};
}

}  // namespace animgen
