/*
 * Converts a cell into the frame of a side-pass camera, keeping one stored result per side because
 * the two yaws are opposite.
 */
#include "levelgen/PosGrid.h"

#include "engine/math/Mathf.h"

namespace {

constexpr float SIDE_PASS_YAW = 29.5f;

}  // namespace

engine::Vector3 PosGrid::worldPos(CamType camType) {
    if (camType == CamType::LEFT_SIDE_PASS) {
        // The stored value depends on pos, numW and numH; changing them later requires clearing
        // the flag.
        if (!haveWorldPosLeft) {
            worldPosLeft = ratioToPosForSide(pos, true);
            haveWorldPosLeft = true;
        }
        return worldPosLeft;
    }
    if (camType == CamType::RIGHT_SIDE_PASS) {
        if (!haveWorldPosRight) {
            worldPosRight = ratioToPosForSide(pos, false);
            haveWorldPosRight = true;
        }
        return worldPosRight;
    }
    return {static_cast<float>(x), 0, static_cast<float>(z)};
}

engine::Vector3 PosGrid::ratioToPosForSide(engine::Vector3 p, bool isLeftCam) const {
    // With numW 40 and numH 30, a pos of x 0.5 and z 0.4 becomes 10 and -12 before the turn.
    const float vx = p.x * static_cast<float>(numW) * 0.5f;
    const float vz = -p.z * static_cast<float>(numH);
    const float a = (isLeftCam ? SIDE_PASS_YAW : -SIDE_PASS_YAW) * engine::Mathf::Deg2Rad;
    const float c = engine::Mathf::Cos(a);
    const float s = engine::Mathf::Sin(a);
    return {vx * c + vz * s, 0, -vx * s + vz * c};
}
