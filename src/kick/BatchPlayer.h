#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Vector2.h"

// Merges a body's skinned parts into one skinned mesh with one material over an atlas of the parts'
// textures, then dresses the body. The merged mesh, its coordinates and the atlas are cached per role
// (keeper, team-mate, opponent) until clearCache: the first body of a role builds them, the others bind
// them, so a team is drawn with one mesh and a draw per body.
class BatchPlayer : public engine::Component {
public:
    using Uvs = std::shared_ptr<const std::vector<engine::Vector2>>;
    static constexpr int ATLAS_SIZE = 1024;
    static constexpr const char* TEMPLATE_MATERIAL = "mats/PlayerBodyMat";

    engine::Ref<engine::GameObject> target;      // the model root, which takes the merged renderer
    std::shared_ptr<engine::Material> material;  // the template; a private copy once the body starts
    std::vector<engine::Ref<engine::GameObject>> targetParts;
    std::array<std::string, 9> defaultEquipPartPaths;

    static inline std::shared_ptr<engine::Texture2D> cachedTexK;
    static inline Uvs cachedUvsK;
    static inline std::shared_ptr<engine::Mesh> cachedMeshK;
    static inline std::shared_ptr<engine::Texture2D> cachedTexF;
    static inline Uvs cachedUvsF;
    static inline std::shared_ptr<engine::Mesh> cachedMeshF;
    static inline std::shared_ptr<engine::Texture2D> cachedTexE;
    static inline Uvs cachedUvsE;
    static inline std::shared_ptr<engine::Mesh> cachedMeshE;

    // The kits may change: the match-start commands and the replay loader call this before the kick
    // scene loads.
    static void clearCache();
    static int get2Pow(int) { return ATLAS_SIZE; }

    void getCache(std::shared_ptr<engine::Texture2D>& tex, Uvs& uvs,
                  std::shared_ptr<engine::Mesh>& mesh) const;
    void setCache(std::shared_ptr<engine::Texture2D> tex, Uvs uvs, std::shared_ptr<engine::Mesh> mesh) const;
    void Combine(engine::Transform* root);
    void setBatchedMat(engine::Transform* root, const std::shared_ptr<engine::Texture2D>& tex, const Uvs& uvs,
                       const std::shared_ptr<engine::Mesh>& mesh);

    void start() override;

private:
    enum class Role { Keeper, Friend, Enemey };
    Role role() const;
};
