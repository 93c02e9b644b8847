/*
 * Stores vertex attributes and one index list per sub-mesh, and raises the version after a change
 * so that holders of an older copy can notice. The attribute setters take their data unchecked, so
 * sizes may disagree while a mesh is being rebuilt. setTriangles does check, against the vertices
 * present at that moment, so vertices have to be set first. isDrawable checks everything together
 * once the mesh is filled.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/ResourceId.h"

namespace engine {

Mesh::Mesh() : Mesh("Mesh") {}

// One empty sub-mesh exists from the start, so setTriangles with its default sub-mesh 0 works on a
// new mesh.
Mesh::Mesh(std::string meshName) : name(std::move(meshName)), subMeshes_(1), id_(nextResourceId()) {}

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    uv2_.clear();
    boneIndices_.clear();
    secondBones_.clear();
    bindposes_.clear();
    // Assigned rather than cleared, to keep the rule that there is at least one sub-mesh.
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
    changed();
}

void Mesh::setVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // The bounds follow the vertices, but triangles stay as they are: after a switch to fewer
    // vertices old indices can point past the end until they are set again.
    recalculateBounds();
    changed();
}
void Mesh::setNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    changed();
}
void Mesh::setUv(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    changed();
}
void Mesh::setColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    changed();
}

void Mesh::setUv2(std::vector<Vector2> uv2) {
    uv2_ = std::move(uv2);
    changed();
}
void Mesh::setBoneIndices(std::vector<std::uint16_t> indices) {
    boneIndices_ = std::move(indices);
    changed();
}
void Mesh::setSecondBones(std::vector<SecondBone> bones) {
    secondBones_ = std::move(bones);
    changed();
}
void Mesh::setBindposes(std::vector<Matrix4x4> bindposes) {
    bindposes_ = std::move(bindposes);
    changed();
}

void Mesh::setSubMeshCount(int count) {
    subMeshes_.resize(static_cast<std::size_t>(std::max(1, count)));
    changed();
}

bool Mesh::setTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::error("mesh " + name + ": no sub-mesh " + std::to_string(subMesh));
        return false;
    }
    if (indices.size() % 3 != 0) {
        Log::error("mesh " + name + ": triangle indices must come in threes");
        return false;
    }
    std::size_t n = vertices_.size();
    // With 4 vertices, indices 0 to 3 pass and 4 is refused. An empty list passes and so empties
    // the sub-mesh.
    if (std::any_of(indices.begin(), indices.end(), [n](std::uint32_t i) { return i >= n; })) {
        Log::error("mesh " + name + ": a triangle index is past the vertices");
        return false;
    }
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    changed();
    return true;
}

const std::vector<std::uint32_t>& Mesh::triangles(int subMesh) const {
    // Static because a reference is returned: it must outlive the call.
    static const std::vector<std::uint32_t> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

std::vector<std::uint32_t> Mesh::triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& s : subMeshes_)
        all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::recalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero);
    for (const auto& s : subMeshes_) {
        for (std::size_t t = 0; t + 2 < s.size(); t += 3) {
            // The vertices may have shrunk since the triangles were set, so such a triangle is
            // left out of the sums.
            if (s[t] >= sums.size() || s[t + 1] >= sums.size() || s[t + 2] >= sums.size()) continue;
            Vector3 a = vertices_[s[t]], b = vertices_[s[t + 1]], c = vertices_[s[t + 2]];
            // Left unnormalised: its length is twice the face's area, so large faces pull a shared
            // vertex's normal more than small ones.
            Vector3 face = Vector3::Cross(b - a, c - a);
            for (std::size_t k = 0; k < 3; ++k)
                sums[s[t + k]] += face;
        }
    }
    for (Vector3& n : sums)
        n = n.normalized();
    normals_ = std::move(sums);
    changed();
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Started from a real vertex, not zero, so the origin is not drawn in: x values 5 and 7 give 5
    // to 7.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

bool Mesh::isDrawable() const {
    std::size_t n = vertices_.size();
    auto fits = [n](std::size_t size) { return size == 0 || size == n; };
    if (!fits(normals_.size()) || !fits(uv_.size()) || !fits(colors_.size()) || !fits(uv2_.size()) ||
        !fits(boneIndices_.size()) || !fits(secondBones_.size()))
        return false;
    // Without bind poses this is 0, so a mesh that has bone indices but no bones fails.
    std::size_t bones = bindposes_.size();
    if (std::any_of(boneIndices_.begin(), boneIndices_.end(),
                    [bones](std::uint16_t b) { return b >= bones; }))
        return false;
    if (std::any_of(secondBones_.begin(), secondBones_.end(),
                    [bones](const SecondBone& b) { return b.index >= bones; }))
        return false;
    for (const auto& s : subMeshes_) {
        if (s.size() % 3 != 0) return false;
        if (std::any_of(s.begin(), s.end(), [n](std::uint32_t i) { return i >= n; })) return false;
    }
    return true;
}

}  // namespace engine
