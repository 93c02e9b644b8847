#include "kick/cam/CamGeometry.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/math/Mathf.h"

float sideEdgeRun(float e, float yawDegrees) {
    const float t = std::tan(yawDegrees * engine::Mathf::Deg2Rad);
    // The yaw comes back from Euler angles, so "zero" is a few hundredths of a degree at most.
    if (std::abs(t) < 1e-3f) return 0;
    return e / t;
}

float halfBallHeight(const engine::GameObject& ballObject) {
    const auto* filter = ballObject.getComponentInChildren<engine::MeshFilter>(true);
    return filter && filter->mesh ? filter->mesh->bounds().size().y * 0.5f : 0.0f;
}
