/*
 * Places the straight-on camera across the pitch and measures its view. awake() has to run before
 * init(), which needs camW to choose x and only then lets SideCam measure the moved camera.
 */
#include "kick/cam/ForwardCam.h"

#include <cmath>

#include "core/KickLevelData.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

void ForwardCam::awake() {
    SideCam::awake();
    measureCorners();
    camW = std::abs(topLeft.x - topRight.x);
}

void ForwardCam::init() {
    const KickLevelData* data = levelData();
    setInitPosForX(data ? data->forwardCamType : ForwardCamType::MIDDLE);
    SideCam::init();
}

void ForwardCam::setInitPosForX(ForwardCamType type) {
    constexpr float outside = GameConfig::doorWidth / 2 + 2;
    float x = doorPos().x;
    if (type == ForwardCamType::LEFT) x = doorPos().x + outside - camW / 2;
    if (type == ForwardCamType::RIGHT) x = doorPos().x - outside + camW / 2;
    const engine::Vector3 at = transform()->position();
    transform()->setPosition({x, at.y, at.z});
}

float ForwardCam::getCamWith(float z) const {
    // A view 40 wide at its far edge and 20 at its near edge is 30 wide half-way between them.
    return engine::Mathf::Lerp(topRight.x - topLeft.x, bottomRight.x - bottomLeft.x,
                               (topLeft.z - z) / (topLeft.z - bottomLeft.z));
}
