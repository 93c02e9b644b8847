#pragma once
#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/math/Color.h"

namespace engine {

// A polyline drawn as a camera-facing strip; width and colour blend from the first
// point to the last.
class LineRenderer final : public Drawable {
public:
    std::vector<Vector3> positions;
    // When false the points are in the object's local space.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white;
    Color endColor = Color::white;

    int positionCount() const { return static_cast<int>(positions.size()); }
    bool buildGeometry(const Camera& camera, Mesh& out) const override;
    Vector3 sortPosition() const override;
};

}  // namespace engine
