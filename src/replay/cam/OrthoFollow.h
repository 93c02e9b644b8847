#pragma once
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// The framing the three orthographic replay cameras share: a size and pitch by the ball's depth, a dead
// zone round the ball in which the camera glides after it (and out of which it jumps), and the visible
// ground kept inside bounds. Each camera fills the values that make it what it is.
struct OrthoFollow {
    enum class Pitch { Kept, Rising, Falling };   // as placed; minRot..maxRot; maxRot..minRot with its yaw
    enum class DepthBounds { HalfDepth, Edges };  // its view's depth centred, or its near and far edges

    float minX = -29;
    float maxX = 29;
    float minZ = 5;
    float maxZ = 45;
    float minSize = 12;
    float maxSize = 14;
    float minRot = 90;
    float maxRot = 90;
    float offsetZ = 5;
    float xFactor = 2;  // how fast it glides in x, per second
    Pitch pitch = Pitch::Kept;
    DepthBounds depthBounds = DepthBounds::HalfDepth;

    // yaw: the camera's own yaw, kept by a falling pitch. atStart: the playback shows its first frame, so
    // the camera centres the ball at once.
    void followBall(engine::Transform& camTrans, engine::Camera& cam, engine::Vector3 ball, float yaw,
                    float dt, bool atStart) const;
    void checkBundary(engine::Transform& camTrans, const engine::Camera& cam) const;
};
