/*
 * Tells which mesh a drawable draws, how many passes it takes and which sub-mesh each pass uses.
 */
#include "engine/render/DrawnMesh.h"

#include <algorithm>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace engine {

std::shared_ptr<Mesh> drawnMesh(const Drawable& d) {
    if (const auto* mr = dynamic_cast<const MeshRenderer*>(&d)) return mr->mesh();
    if (const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(&d)) return skin->sharedMesh;
    return nullptr;
}

int passCount(const Drawable& d, const Mesh& mesh) {
    return std::max(mesh.subMeshCount(), static_cast<int>(d.sharedMaterials().size()));
}

int subMeshOfPass(const Mesh& mesh, int pass) {
    // Two sub-meshes with three materials make three passes, which draw sub-meshes 0, 1 and 1.
    return std::clamp(pass, 0, mesh.subMeshCount() - 1);
}

}  // namespace engine
