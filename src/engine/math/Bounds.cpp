#include "engine/math/Bounds.h"

#include <cmath>

namespace engine {

bool Bounds::intersectRay(const Ray& ray, float& distance) const {
    // Slabs: the ray is inside the box between its latest entry and its earliest exit.
    distance = 0.0f;
    float tMin = Mathf::NegativeInfinity;
    float tMax = Mathf::Infinity;
    Vector3 lo = min(), hi = max();
    Vector3 o = ray.origin, d = ray.direction();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-6f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float inv = 1.0f / d[axis];
        float t0 = (lo[axis] - o[axis]) * inv;
        float t1 = (hi[axis] - o[axis]) * inv;
        if (t0 > t1) {
            float t = t0;
            t0 = t1;
            t1 = t;
        }
        tMin = Mathf::Max(tMin, t0);
        tMax = Mathf::Min(tMax, t1);
        if (tMin > tMax) return false;
    }
    if (tMax < 0.0f) return false;
    distance = std::isinf(tMin) ? 0.0f : tMin;  // infinite only for a zero direction
    return true;
}

}  // namespace engine
