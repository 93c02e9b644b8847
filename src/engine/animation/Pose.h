#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// One bone's local position and rotation (of unit length).
struct BonePose {
    Vector3 position = Vector3::zero;
    Quaternion rotation = Quaternion::identity;
};

// The local pose of every bone of a skeleton, in bone order.
using Pose = std::vector<BonePose>;

// A bone with the channels some clip animates.
struct AnimatedBone {
    int bone = 0;
    bool position = false;
    bool rotation = false;
};

// out = a moved toward b by weight w (0 gives a, 1 gives b); out may be a or b. The poses have one size.
void blendPoses(const Pose& a, const Pose& b, float w, Pose& out);
// The same over the listed channels only, out already of the poses' size; its other channels are left.
void blendPoses(const Pose& a, const Pose& b, float w, Pose& out, const std::vector<AnimatedBone>& channels);

}  // namespace engine
