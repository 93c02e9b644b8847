#pragma once
#include "core/KickEnums.h"

// The side modes' camera rotation FORWARD, LEFT_SIDE, RIGHT_SIDE: the entry at the counter, which then
// moves on.
inline CamType nextRotationCam(int& dex) {
    constexpr CamType rotation[3] = {CamType::FORWARD, CamType::LEFT_SIDE, CamType::RIGHT_SIDE};
    const int at = ((dex % 3) + 3) % 3;
    ++dex;
    return rotation[at];
}
