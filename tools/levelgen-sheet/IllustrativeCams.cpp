/*
 * Turns a ratio position into a point on the ground by interpolating inside a four-cornered area
 * chosen by camera type. Side and forward cameras get their corners from sideFrame, which cuts the
 * two edge rays of the view with the goal line and with a near line; corner cameras use fixed
 * corners. Ratio z runs from 0 at the goal line to 1 at the near side, and right-hand cameras
 * reuse the left-hand mapping by mirroring.
 */
#include "IllustrativeCams.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace {

using engine::Mathf;
using engine::Vector3;

constexpr float DOOR_Z = 40;
constexpr float TOUCHLINE = 24.44f;

// A camera's footprint on the ground, seen from above: a camera at (x, z), turned by yaw degrees
// towards +x, with a half view angle, whose near edge lies at a distance in front of it.
struct SideFrame {
    Vector3 baseLineLeft, baseLineRight, bottomLeft, bottomRight;
};

// Both edge rays must head towards the goal line, or atGoalLine would divide by zero or cut it
// behind the camera. The widest edge used below is 29.5 + 20 = 49.5 degrees.
SideFrame sideFrame(float camX, float camZ, float yaw, float halfFov, float nearDis) {
    auto edge = [&](float side) {
        const float a = (yaw + side * halfFov) * Mathf::Deg2Rad;
        return Vector3{std::sin(a), 0, std::cos(a)};
    };
    const Vector3 forward{std::sin(yaw * Mathf::Deg2Rad), 0, std::cos(yaw * Mathf::Deg2Rad)};
    auto atNearLine = [&](Vector3 dir) {
        // nearDis is measured along the view direction, so a slanted edge ray must run further: 36
        // / cos(20) is about 38.3.
        const float t = nearDis / (dir.x * forward.x + dir.z * forward.z);
        return Vector3{camX + dir.x * t, 0, camZ + dir.z * t};
    };
    auto atGoalLine = [&](Vector3 dir) {
        const float t = (DOOR_Z - camZ) / dir.z;
        return Vector3{camX + dir.x * t, 0, DOOR_Z};
    };
    const Vector3 left = edge(-1);
    const Vector3 right = edge(1);
    return {atGoalLine(left), atGoalLine(right), atNearLine(left), atNearLine(right)};
}

// The side and forward cameras' mapping of a ratio.
Vector3 sideMap(const SideFrame& f, Vector3 r) {
    const float t = (r.x + 1) / 2;
    const float left = Mathf::Lerp(f.baseLineLeft.x, f.bottomLeft.x, r.z);
    const float right = Mathf::Lerp(f.baseLineRight.x, f.bottomRight.x, r.z);
    // With a turned camera the two near corners differ in z, so the depth varies across the width.
    const float depth = Mathf::Lerp(DOOR_Z - f.bottomLeft.z, DOOR_Z - f.bottomRight.z, t);
    // For the middle forward camera the near line is at z -30 + 36 = 6, so the depth is 34 and
    // ratio z 0.5 gives 40 - 17 = 23.
    return {Mathf::Lerp(left, right, t), 0, DOOR_Z - r.z * depth};
}

// The left corner camera's mapping: from the corner flag along the goal line and down the touchline.
Vector3 leftCornerMap(Vector3 r) {
    const Vector3 nearLeft{-TOUCHLINE, 0, DOOR_Z};
    const Vector3 nearRight{-TOUCHLINE, 0, DOOR_Z - 26};
    const Vector3 farLeft{12, 0, DOOR_Z};
    const Vector3 farRight{6, 0, DOOR_Z - 28};
    const float t = (r.x + 1) / 2;
    const float minX = Mathf::Lerp(nearLeft.x, nearRight.x, r.z);
    const float maxX = Mathf::Lerp(farLeft.x, farRight.x, r.z);
    // Both depths are negative, -26 and -28, hence the addition below. Ratio (0, 0, 1) gives t
    // 0.5, x halfway between -24.44 and 6, which is -9.22, and z 40 - 27 = 13.
    const float depth = Mathf::Lerp(nearRight.z - nearLeft.z, farRight.z - farLeft.z, t);
    return {Mathf::Lerp(minX, maxX, t), 0, DOOR_Z + r.z * depth};
}

Vector3 mirrored(Vector3 v) {
    return {-v.x, v.y, v.z};
}

}  // namespace

Vector3 IllustrativeCams::ratioToPitch(CamType camType, ForwardCamType forwardCamType, Vector3 ratio) {
    // Flipping the input as well as the result keeps ratio x growing towards +x: on the right
    // corner camera 1 becomes -1, maps to -24.44 at the goal line and is mirrored to 24.44.
    const Vector3 flipped{-ratio.x, ratio.y, ratio.z};
    switch (camType) {
        case CamType::LEFT_CORNOR:
        case CamType::LEFT_SIDE_CORNOR:
            return leftCornerMap(ratio);
        case CamType::RIGHT_CORNOR:
        case CamType::RIGHT_SIDE_CORNOR:
            return mirrored(leftCornerMap(flipped));
        case CamType::LEFT_SIDE:
            return sideMap(sideFrame(-18, -24, 17, 20, 36), ratio);
        case CamType::RIGHT_SIDE:
            return mirrored(sideMap(sideFrame(-18, -24, 17, 20, 36), flipped));
        case CamType::LEFT_SIDE_PASS:
            return sideMap(sideFrame(-30, -12, 29.5f, 20, 34), ratio);
        case CamType::RIGHT_SIDE_PASS:
            return mirrored(sideMap(sideFrame(-30, -12, 29.5f, 20, 34), flipped));
        default: {
            const float offset = forwardCamType == ForwardCamType::LEFT    ? -8.0f
                                 : forwardCamType == ForwardCamType::RIGHT ? 8.0f
                                                                           : 0.0f;
            return sideMap(sideFrame(offset, -30, 0, 20, 36), ratio);
        }
    }
}
