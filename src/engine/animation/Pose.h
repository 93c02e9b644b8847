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

// out = a moved toward b by weight w (0 gives a, 1 gives b); out may be a or b. The poses have one size.
void blendPoses(const Pose& a, const Pose& b, float w, Pose& out);

}  // namespace engine
