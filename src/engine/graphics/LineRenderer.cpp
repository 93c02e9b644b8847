/*
 * Turns the line's points into ribbon points in world space, then into a mesh by way of a
 * temporary GeometryBuffer. Fewer than two points yield no geometry, and buildGeometry() returns
 * false.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/graphics/Geometry.h"

namespace engine {

bool LineRenderer::buildGeometry(const Camera& camera, Mesh& out) const {
    std::vector<RibbonPoint> points;
    points.reserve(positions.size());
    // Blending goes by point index, not distance: of three points the middle one gets t = 0.5
    // wherever it lies. A single point divides by 1.
    float last = positions.size() > 1 ? static_cast<float>(positions.size() - 1) : 1.0f;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        float t = static_cast<float>(i) / last;
        Vector3 p = useWorldSpace ? positions[i] : transform()->transformPoint(positions[i]);
        points.push_back({p, Mathf::Lerp(startWidth, endWidth, t), Color::Lerp(startColor, endColor, t)});
    }
    GeometryBuffer buffer;
    appendRibbon(points, camera, buffer);
    return buffer.moveTo(out);
}

Vector3 LineRenderer::sortPosition() const {
    if (positions.empty()) return transform()->position();
    Vector3 sum = Vector3::zero;
    for (const Vector3& p : positions)
        sum += p;
    Vector3 mean = sum / static_cast<float>(positions.size());
    return useWorldSpace ? mean : transform()->transformPoint(mean);
}

}  // namespace engine
