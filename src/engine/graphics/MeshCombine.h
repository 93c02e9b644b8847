#pragma once
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"

namespace engine {

class Mesh;

// One piece of a combined mesh: a sub-mesh of a mesh, placed by a matrix.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::identity;
};

// Replaces out's contents with the pieces in order. Each piece brings its mesh's whole vertex set (so the
// k-th piece's vertices follow those of the pieces before it) and the triangles of its sub-mesh; with
// mergeSubMeshes they all land in one sub-mesh, else each piece is a sub-mesh of its own. With useMatrices
// positions and normals are moved by the pieces' matrices (and bind poses follow), else kept as they are.
// Attributes some pieces lack are filled (uvs with zero, colours with white). Skinned pieces keep their
// bones: their bone indices (second bones too) are shifted past the bind poses of the pieces before, so the
// combined bones are the pieces' bones in order, and pieces without second bones get weightless ones; among
// skinned pieces, one without bones takes one bone of its own. A piece without a mesh or with a sub-mesh it
// does not have is skipped, and logged.
void combineMeshes(Mesh& out, const std::vector<CombineInstance>& pieces, bool mergeSubMeshes = true,
                   bool useMatrices = true);

}  // namespace engine
