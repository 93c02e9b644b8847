/*
 * Keeps a filtered triangle list and derives the world bounds from it. setMesh filters first and
 * then announces the change, and ClosestPoint works on those bounds rather than on the triangles.
 */
#include "engine/physics/MeshCollider.h"

#include <utility>

#include "engine/core/Transform.h"

namespace engine {

void MeshCollider::setMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    vertices_ = std::move(vertices);
    indices_.clear();
    int count = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // One bad index drops the whole triangle, which keeps indices_ a multiple of three and
        // lets bounds() index vertices_ unchecked.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        indices_.insert(indices_.end(), {a, b, c});
    }
    shapeChanged();
}

ShapeDesc MeshCollider::shapeDesc() const {
    ShapeDesc d;
    d.type = ShapeType::Mesh;
    return d;
}

Bounds MeshCollider::bounds() const {
    if (!isActiveAndEnabled() || indices_.empty()) return Bounds();
    WorldShape w = worldShape();
    Bounds b;
    bool first = true;
    for (int i : indices_) {
        Vector3 p = w.position + w.rotation * Vector3::Scale(vertices_[static_cast<std::size_t>(i)], w.scale);
        // The box starts at a real vertex, so the default Bounds adds no point of its own.
        if (first) b = Bounds(p, Vector3::zero);
        b.encapsulate(p);
        first = false;
    }
    return b;
}

Vector3 MeshCollider::ClosestPoint(Vector3 position) const {
    return bounds().closestPoint(position);
}

}  // namespace engine
