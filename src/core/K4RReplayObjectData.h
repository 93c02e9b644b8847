#pragma once
#include <memory_resource>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// One object's pose in one recorded frame: world position and rotation, and for the bodies the local pose
// of every bone in the skeleton's order.
struct K4RReplayObjectData {
    // The bone list of the player and keeper skeletons; a recording of other bodies cannot be played back.
    static constexpr int BONE_NUM = 22;

    engine::Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 pos{0.0f, 0.0f, 0.0f};
    // A recorded frame's lists live in its recording's own memory; a copy's on the heap.
    std::optional<std::pmr::vector<engine::Vector3>> bonesPosArr;     // none for the ball and the walls
    std::optional<std::pmr::vector<engine::Quaternion>> bonesRotArr;  // likewise
    float scaleX = 1;  // the keeper's model's x scale: negative while his dive is mirrored
};
