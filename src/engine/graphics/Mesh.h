#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Triangles with per-vertex normals, uvs and colours, split into sub-meshes (one
// material each). Front faces wind clockwise seen from the front, as everywhere in
// the left-handed world. Built by code and rebuildable every frame: every change
// bumps the version, and the renderer uploads a mesh again when its version moved.
class Mesh {
public:
    Mesh();
    explicit Mesh(std::string meshName);

    std::string name;

    // Removes every vertex and triangle and leaves one empty sub-mesh.
    void clear();

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void setVertices(std::vector<Vector3> vertices);
    // Normals, uvs and colours are either empty or one per vertex.
    const std::vector<Vector3>& normals() const { return normals_; }
    void setNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    void setUv(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> colors);
    // Second coordinates, for a decal drawn over the surface (a shirt's number).
    const std::vector<Vector2>& uv2() const { return uv2_; }
    void setUv2(std::vector<Vector2> uv2);

    // A skinned mesh: each vertex follows one bone (rigid skinning), indexed into the bind poses, which
    // take the mesh's space to each bone's space at rest. Empty for a mesh drawn with its transform.
    const std::vector<std::uint16_t>& boneIndices() const { return boneIndices_; }
    void setBoneIndices(std::vector<std::uint16_t> indices);
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void setBindposes(std::vector<Matrix4x4> bindposes);
    bool isSkinned() const { return !bindposes_.empty(); }
    // Blended skinning, so that a joint bends smoothly: where given (one per vertex), a vertex also
    // follows a second bone by its weight (0 to 1), its first bone taking the rest. Empty: rigid skinning.
    struct SecondBone {
        std::uint16_t index = 0;
        float weight = 0;
    };
    const std::vector<SecondBone>& secondBones() const { return secondBones_; }
    void setSecondBones(std::vector<SecondBone> bones);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // At least one; new sub-meshes are empty, dropped ones lose their triangles.
    void setSubMeshCount(int count);
    // Three indices per triangle. Refused (false, logged) when the count is not a
    // multiple of three, an index is past the vertices or the sub-mesh does not exist.
    bool setTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    const std::vector<std::uint32_t>& triangles(int subMesh) const;
    // Every sub-mesh's triangles in order.
    std::vector<std::uint32_t> triangles() const;

    // Smooth normals: each vertex gets the normalised sum of its faces' normals.
    void recalculateNormals();
    void recalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // True when every attribute has one entry per vertex (or none), every index names a vertex and
    // every bone index (second bones too) a bind pose: what the renderer needs to draw it safely.
    bool isDrawable() const;

    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }

private:
    void changed() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv2_;
    std::vector<std::uint16_t> boneIndices_;
    std::vector<SecondBone> secondBones_;
    std::vector<Matrix4x4> bindposes_;
    std::vector<std::vector<std::uint32_t>> subMeshes_;
    Bounds bounds_;
    std::uint64_t id_;
    std::uint32_t version_ = 1;
};

}  // namespace engine
