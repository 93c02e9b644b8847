#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Drawable.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

class Mesh;

// Draws a skinned mesh: every vertex goes where its bone takes it (the bone's world matrix times the
// bone's bind pose), whatever the renderer's own transform. Bones are listed in the order of the mesh's
// bind poses.
class SkinnedMeshRenderer final : public Drawable {
public:
    // As many bones as one draw can take.
    static constexpr int kMaxBones = 48;

    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    // Drawn whatever the camera sees (the renderer culls nothing yet); kept for the game's switch.
    bool updateWhenOffscreen = false;
    bool receiveShadows = true;

    // The skin's matrices into out (resized to the bind poses); false, drawing nothing, when there is no
    // skinned mesh, the bones do not match its bind poses, one is gone, or there are more than kMaxBones.
    bool skinMatrices(std::vector<Matrix4x4>& out) const;

protected:
    std::shared_ptr<Material> defaultMaterial() const override { return Material::defaultLit(); }
};

}  // namespace engine
