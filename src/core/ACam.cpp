#include "core/ACam.h"

#include "core/KickSceneInit.h"

bool ACam::isBallOutOfCamera(engine::Vector3 pos, float offset) {
    const ACam* cam = KickSceneInit::enableCam();
    if (!cam) return false;
    return pos.x > cam->getMaxX(pos.z) + offset || pos.x < cam->getMinX(pos.z) - offset ||
           pos.z < cam->minZ();
}
