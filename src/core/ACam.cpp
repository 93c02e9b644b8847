#include "core/ACam.h"

bool ACam::isBallOutOfCamera(engine::Vector3 pos, float offset) {
    const ACam* cam = enableCam();
    if (!cam) return false;
    return pos.x > cam->getMaxX(pos.z) + offset || pos.x < cam->getMinX(pos.z) - offset ||
           pos.z < cam->minZ();
}
