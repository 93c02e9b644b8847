/*
 * Turns the bones' current poses into one matrix per bind pose, once the mesh and bone list agree.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include "engine/graphics/Mesh.h"

namespace engine {

bool SkinnedMeshRenderer::skinMatrices(std::vector<Matrix4x4>& out) const {
    if (!sharedMesh || !sharedMesh->isSkinned()) return false;
    const std::vector<Matrix4x4>& poses = sharedMesh->bindposes();
    if (poses.size() != bones.size() || poses.size() > static_cast<std::size_t>(kMaxBones)) return false;
    out.resize(poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Transform* bone = bones[i].get();
        // Leaves out resized and partly written, so its contents count only on true.
        if (!bone) return false;
        // The bind pose applies first, then the bone's world matrix.
        out[i] = bone->localToWorldMatrix() * poses[i];
    }
    return true;
}

}  // namespace engine
