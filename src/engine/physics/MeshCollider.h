#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh for static scenery (three indices a triangle, clockwise
// seen from the front). Rays pass through it from behind. On a moving body
// it stays out of the simulation: such bodies need convex shapes.
class MeshCollider final : public Collider {
public:
    // Indices out of range and a trailing partial triangle are dropped.
    void setMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    ShapeDesc shapeDesc() const override;
    Bounds bounds() const override;
    // Nearest point of the mesh's bounds: meshes are not solid.
    Vector3 ClosestPoint(Vector3 position) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
