#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MaterialProperties.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Mesh;
class Texture2D;

// Base of everything the renderer draws: mesh renderers, lines, trails, sprites and
// text. Holds the materials (one per sub-mesh; the last one serves any sub-meshes
// beyond) and an optional property block. Switching the component off hides it.
class Drawable : public Component {
public:
    // The first shared material, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of its first material, made on first use, so changes
    // touch no other renderer. Null when there is no material.
    std::shared_ptr<Material> material();
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();

    // Overrides of the materials' values for this renderer alone; an empty block removes them.
    void setPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }
    bool hasPropertyBlock() const { return !block_.isEmpty(); }

    // A mesh drawable that casts its shape onto the ground under a light with shadows.
    bool castShadows = false;

    // The material drawing sub-mesh i (the default one when none is set).
    std::shared_ptr<Material> materialFor(int subMesh) const;

    // Geometry built per camera, in world space, for the drawables that face the
    // camera or change every frame; false for those that draw a mesh.
    virtual bool buildGeometry(const Camera& /*camera*/, Mesh& /*out*/) const { return false; }
    // A texture that replaces the material's main texture (a sprite's, a font's).
    virtual std::shared_ptr<Texture2D> textureOverride() const { return nullptr; }
    // Where transparent drawables are sorted from, back to front.
    virtual Vector3 sortPosition() const;

    // Listed with the world while enabled on an active object: the renderer draws that list. Final, so
    // no kind of drawable can leave it out of date.
    void onEnable() final;
    void onDisable() final;

protected:
    virtual std::shared_ptr<Material> defaultMaterial() const { return Material::defaultUnlitTransparent(); }

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> own_;
    MaterialPropertyBlock block_;
};

}  // namespace engine
