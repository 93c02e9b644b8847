/*
 * Records where the object has been and builds a ribbon through those points, narrowing and fading
 * by age. lateUpdate drops old points and adds new ones, while buildGeometry only reads them and
 * adds the object's present position as a temporary newest end.
 */
#include "engine/graphics/TrailRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Geometry.h"

namespace engine {
namespace {
constexpr std::size_t kFirstRoom = 64;
}  // namespace

void TrailRenderer::dropExpired(double now) {
    // Points are stored oldest first, so everything before the first one still young enough has
    // expired; if none is, the whole list goes.
    auto kept = std::find_if(points_.begin(), points_.end(),
                             [&](const Point& p) { return now - p.time <= static_cast<double>(time); });
    points_.erase(points_.begin(), kept);
}

void TrailRenderer::lateUpdate() {
    double now = Time::state().time;
    // Comes before the emitting check, so a trail that has stopped emitting still fades out.
    dropExpired(now);
    if (!emitting) return;
    Vector3 p = transform()->position();
    // Measured from the last recorded point, not the last frame, so slow movement adds up until it
    // counts.
    if (!points_.empty() && Vector3::Distance(points_.back().position, p) < minVertexDistance) return;
    // Room for a second of points at once, rather than growing point by point as the trail starts.
    if (points_.capacity() == 0) points_.reserve(kFirstRoom);
    points_.push_back({p, now});
}

bool TrailRenderer::buildGeometry(const Camera& camera, Mesh& out) const {
    double now = Time::state().time;
    std::vector<RibbonPoint> strip;
    auto add = [&](Vector3 position, double at) {
        // 0 is new and 1 is about to vanish: with time 5, a point 2 seconds old gets 0.4, and the
        // default widths give 0.06. A time of 0 would divide by zero, so it takes the end values.
        float age = time > 0.0f ? static_cast<float>((now - at) / static_cast<double>(time)) : 1.0f;
        strip.push_back(
            {position, Mathf::Lerp(startWidth, endWidth, age), Color::Lerp(startColor, endColor, age)});
    };
    for (const Point& p : points_) {
        if (now - p.time <= static_cast<double>(time)) add(p.position, p.time);
    }
    Vector3 head = transform()->position();
    // Joins the ribbon to the object between recorded points; skipped when the last point is
    // already there, which would add a segment without length.
    if (emitting && (strip.empty() || strip.back().position != head)) add(head, now);
    GeometryBuffer buffer;
    appendRibbon(strip, camera, buffer);
    return buffer.moveTo(out);
}

}  // namespace engine
