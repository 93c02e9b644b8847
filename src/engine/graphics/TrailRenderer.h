#pragma once
#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/math/Color.h"

namespace engine {

// A strip left behind a moving object: a point is recorded each late update once the
// object has moved minVertexDistance, and fades out of the trail `time` seconds
// (scaled) after it was recorded. The newest end follows the object.
class TrailRenderer final : public Drawable {
public:
    struct Point {
        Vector3 position;
        double time;
    };

    float time = 5.0f;
    bool emitting = true;
    float minVertexDistance = 0.1f;
    float startWidth = 0.1f;  // at the object
    float endWidth = 0.0f;    // at the oldest point
    Color startColor = Color::white;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

    void clear() { points_.clear(); }
    // Oldest first.
    const std::vector<Point>& points() const { return points_; }

    void lateUpdate() override;
    bool buildGeometry(const Camera& camera, Mesh& out) const override;

private:
    void dropExpired(double now);
    // A short queue: dropping from the front moves a few points but keeps the room, so a steady trail
    // allocates nothing.
    std::vector<Point> points_;
};

}  // namespace engine
