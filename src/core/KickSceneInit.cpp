/*
 * Maps a camera kind to the reference the scene holds for it, one case for each of the nine
 * cameras.
 */
#include "core/KickSceneInit.h"

ACam* KickSceneInit::camOfType(CamType type) const {
    switch (type) {
        case CamType::FORWARD:
            return forwardCam.get();
        case CamType::LEFT_CORNOR:
            return leftCornorCam.get();
        case CamType::RIGHT_CORNOR:
            return rightCornorCam.get();
        case CamType::LEFT_SIDE:
            return leftSideCam.get();
        case CamType::RIGHT_SIDE:
            return rightSideCam.get();
        case CamType::LEFT_SIDE_CORNOR:
            return leftSideCornorCam.get();
        case CamType::RIGHT_SIDE_CORNOR:
            return rightSideCornorCam.get();
        case CamType::LEFT_SIDE_PASS:
            return leftSidePassCam.get();
        case CamType::RIGHT_SIDE_PASS:
            return rightSidePassCam.get();
    }
    // A value outside the nine kinds gives null, the same answer as a camera the scene has not
    // set, so callers have to check the result.
    return nullptr;
}
