/*
 * Measures the four ground corners of the camera's view once at start, then redraws their outline
 * and places the target from the ratio on every update. A changed ratio shows at once, while
 * moving the camera leaves the measured corners as they were.
 */
#include "kick/cam/TestForwardCamPers.h"

#include "engine/camera/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"

using engine::Mathf;
using engine::Vector3;

namespace {

Vector3 groundPoint(const engine::Camera& camera, float x, float y) {
    const engine::Ray ray = camera.viewportPointToRay({x, y, 0});
    float enter = 0;
    engine::Plane(Vector3::up, Vector3::zero).raycast(ray, enter);
    return ray.getPoint(enter);
}

}  // namespace

float TestForwardCamPers::getMaxX(float z) const {
    // z is a fraction from the far edge to the near one, not a world depth: with corners at x = 10
    // and 6, z = 0.5 gives 8.
    return Mathf::Lerp(topRight.x, bottomRight.x, z);
}

float TestForwardCamPers::getMinX(float z) const {
    return Mathf::Lerp(topLeft.x, bottomLeft.x, z);
}

void TestForwardCamPers::start() {
    if (const auto* camera = getComponent<engine::Camera>()) {
        topLeft = groundPoint(*camera, 0, 1);
        topRight = groundPoint(*camera, 1, 1);
        bottomLeft = groundPoint(*camera, 0, 0);
        bottomRight = groundPoint(*camera, 1, 0);
    }
    _camMaxZ = topLeft.z;
    _camMinZ = bottomLeft.z;
    auto* outline = gameObject()->addComponent<engine::LineRenderer>();
    outline->startColor = outline->endColor = engine::Color::yellow;
}

void TestForwardCamPers::update() {
    // The first corner is repeated at the end to close the outline.
    if (auto* outline = getComponent<engine::LineRenderer>())
        outline->positions = {topLeft, topRight, bottomRight, bottomLeft, topLeft};
    if (!targetTrans) return;
    const float t = (ratio.x + 1) / 2;
    const float x = Mathf::Lerp(Mathf::Lerp(topLeft.x, bottomLeft.x, ratio.z),
                                Mathf::Lerp(topRight.x, bottomRight.x, ratio.z), t);
    // Depth comes from the left corners alone, which counts on both ends of an edge having equal
    // z.
    targetTrans->setPosition({x, 0, Mathf::Lerp(topLeft.z, bottomLeft.z, ratio.z)});
}
