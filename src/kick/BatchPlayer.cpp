/*
 * Turns a body made of several skinned parts into one skinned renderer on its root and shares the
 * costly result between bodies of the same role. At start a body asks the static cache for its
 * role's entry: on a miss Combine builds the mesh, atlas and coordinates and stores them, on a hit
 * setBatchedMat binds the stored ones. Both paths gather the bones from the body's own parts and
 * destroy those parts at the end. Clothes are therefore put on before the merge, and skin, hair,
 * beard and number come after it.
 */
#include "kick/BatchPlayer.h"

#include "core/APlayer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshCombine.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/TextureAtlas.h"
#include "looks/SetClothes.h"
#include "looks/SetNumber.h"
#include "looks/SetSkin.h"
#include "services/GraphicQuality.h"

namespace {

// The part renderers under the root, its own left out; each is switched off, as it is about to go.
std::vector<engine::SkinnedMeshRenderer*> parts(engine::Transform* root) {
    // The order of this list decides the order of the bones in both Combine and setBatchedMat, so
    // the two must keep taking their parts from here.
    std::vector<engine::SkinnedMeshRenderer*> out;
    for (auto* r : root->gameObject()->getComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        if (r->gameObject() == root->gameObject()) continue;
        out.push_back(r);
    }
    return out;
}

// Reuses the root's renderer when there is one, so a repeated merge replaces its mesh instead of
// adding a second renderer.
engine::SkinnedMeshRenderer* mergedRenderer(engine::Transform* root) {
    auto* r = root->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
    return r ? r : root->gameObject()->addComponent<engine::SkinnedMeshRenderer>();
}

}  // namespace

// A role's three entries must be emptied together, since start tests the texture alone to decide
// whether the mesh and coordinates exist too.
void BatchPlayer::clearCache() {
    cachedTexK.reset();
    cachedUvsK.reset();
    cachedMeshK.reset();
    cachedTexF.reset();
    cachedUvsF.reset();
    cachedMeshF.reset();
    cachedTexE.reset();
    cachedUvsE.reset();
    cachedMeshE.reset();
}

// The keeper flag is tested before the side, so keepers of both sides share one cache entry. A
// body without an APlayer counts as Enemey.
BatchPlayer::Role BatchPlayer::role() const {
    const auto* player = getComponent<APlayer>();
    if (player && player->isKeeper) return Role::Keeper;
    if (player && player->isFriend()) return Role::Friend;
    return Role::Enemey;
}

void BatchPlayer::getCache(std::shared_ptr<engine::Texture2D>& tex, Uvs& uvs,
                           std::shared_ptr<engine::Mesh>& mesh) const {
    switch (role()) {
        case Role::Keeper:
            tex = cachedTexK, uvs = cachedUvsK, mesh = cachedMeshK;
            return;
        case Role::Friend:
            tex = cachedTexF, uvs = cachedUvsF, mesh = cachedMeshF;
            return;
        case Role::Enemey:
            tex = cachedTexE, uvs = cachedUvsE, mesh = cachedMeshE;
            return;
    }
}

// Can be const because the cache is static: it writes to the class, for later bodies of this role,
// and not to this body.
void BatchPlayer::setCache(std::shared_ptr<engine::Texture2D> tex, Uvs uvs,
                           std::shared_ptr<engine::Mesh> mesh) const {
    switch (role()) {
        case Role::Keeper:
            cachedTexK = std::move(tex), cachedUvsK = std::move(uvs), cachedMeshK = std::move(mesh);
            return;
        case Role::Friend:
            cachedTexF = std::move(tex), cachedUvsF = std::move(uvs), cachedMeshF = std::move(mesh);
            return;
        case Role::Enemey:
            cachedTexE = std::move(tex), cachedUvsE = std::move(uvs), cachedMeshE = std::move(mesh);
            return;
    }
}

void BatchPlayer::start() {
    // Each body takes a copy because the merge sets the main texture; on a shared template, bodies
    // of different roles would overwrite one another's atlas.
    material = std::make_shared<engine::Material>(material ? *material
                                                           : engine::Material(engine::ShaderKind::Character));
    std::shared_ptr<engine::Texture2D> tex;
    Uvs uvs;
    std::shared_ptr<engine::Mesh> mesh;
    getCache(tex, uvs, mesh);
    auto* clothes = getComponent<SetClothes>();
    engine::Transform* root = target ? target->transform() : transform();
    // A hit skips setClothes, as the atlas already carries the textures of the role's first body.
    // On a miss clothes and shoes must be on before Combine, which reads the parts once and then
    // destroys them.
    if (tex) {
        setBatchedMat(root, tex, uvs, mesh);
        if (clothes) clothes->setShoes();
    } else {
        if (clothes) {
            clothes->setClothes();
            clothes->setShoes();
        }
        Combine(root);
    }
    if (auto* skin = getComponent<SetSkin>()) {
        skin->setSkin();
        skin->setHairStyle();
        skin->setHairColor();
        skin->setBeardStyle();
    }
    auto* merged = root->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
    if (auto* number = getComponent<SetNumber>()) number->setNumberForKick(merged);
    if (merged) merged->updateWhenOffscreen = true;
}

void BatchPlayer::Combine(engine::Transform* root) {
    targetParts.clear();
    std::vector<engine::CombineInstance> entries;
    std::vector<std::size_t> entryPart;  // which part each entry comes from
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
    std::vector<engine::Ref<engine::Transform>> bones;
    for (engine::SkinnedMeshRenderer* part : parts(root)) {
        std::shared_ptr<engine::Mesh> mesh = part->sharedMesh;
        // A part without a mesh is passed over whole: it adds no texture or bones and is neither
        // switched off nor destroyed.
        if (!mesh) continue;
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            entries.push_back({mesh, s, engine::Matrix4x4::identity});
            // The part's texture is not pushed yet, so the current size is the index it will get.
            // A first part with two submeshes and a second with one give 0, 0, 1.
            entryPart.push_back(textures.size());
        }
        // A part without a texture keeps a place of its own in the atlas, so the pairs never shift.
        std::shared_ptr<engine::Material> m = part->sharedMaterial();
        textures.push_back(m ? m->mainTexture() : nullptr);
        // Skin weights name bones by their position in the list, so bones are appended in the same
        // part order as the entries.
        bones.insert(bones.end(), part->bones.begin(), part->bones.end());
        targetParts.push_back(part->gameObject());
        part->setEnabled(false);
        engine::Log::debug(part->gameObject()->name());
    }
    auto merged = std::make_shared<engine::Mesh>(root->gameObject()->name() + " merged");
    engine::combineMeshes(*merged, entries, true, false);

    auto atlas = std::make_shared<engine::Texture2D>(ATLAS_SIZE, ATLAS_SIZE, engine::TextureFormat::RGB24);
    atlas->name = "player atlas";
    // Point filtering reads a single texel, so colours of neighbouring parts in the atlas do not
    // blend at their borders.
    atlas->filterMode = engine::FilterMode::Point;
    atlas->wrapMode = engine::TextureWrapMode::Clamp;
    std::vector<engine::Rect> rects = engine::packTextures(*atlas, textures, 0, ATLAS_SIZE);

    auto remapped = std::make_shared<std::vector<engine::Vector2>>();
    remapped->reserve(merged->vertices().size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const engine::Rect& r = rects[entryPart[k]];
        const std::vector<engine::Vector2>& uv = entries[k].mesh->uv();
        for (std::size_t i = 0; i < entries[k].mesh->vertices().size(); ++i) {
            // A vertex beyond the end of the coordinates takes zero, the minimum corner of its
            // part's rect, which keeps one coordinate per vertex.
            engine::Vector2 t = i < uv.size() ? uv[i] : engine::Vector2::zero;
            // Moves the coordinate from the part's own texture into its place in the atlas: x =
            // 0.25 in a rect from 0.5 to 1.0 becomes 0.625.
            remapped->push_back(
                {engine::Mathf::Lerp(r.xMin(), r.xMax(), t.x), engine::Mathf::Lerp(r.yMin(), r.yMax(), t.y)});
        }
    }
    merged->setUv(*remapped);
    material->setMainTexture(atlas);

    engine::SkinnedMeshRenderer* renderer = mergedRenderer(root);
    renderer->sharedMesh = merged;
    renderer->bones = bones;
    renderer->setSharedMaterials({material});
    renderer->receiveShadows = GraphicQuality::recieveShadow();
    renderer->castShadows = true;
    // Comes after the meshes, textures and bones have been read. The bones must live outside the
    // part objects, which go here.
    for (const auto& part : targetParts)
        if (part) engine::destroy(part.get());
    setCache(atlas, remapped, merged);
}

void BatchPlayer::setBatchedMat(engine::Transform* root, const std::shared_ptr<engine::Texture2D>& tex,
                                const Uvs& uvs, const std::shared_ptr<engine::Mesh>& mesh) {
    targetParts.clear();
    std::vector<engine::Ref<engine::Transform>> bones;
    for (engine::SkinnedMeshRenderer* part : parts(root)) {
        // The cached mesh expects its bones in the order of the body that built it, so each body
        // of a role needs the same parts in the same order; otherwise vertices would follow the
        // wrong bones.
        bones.insert(bones.end(), part->bones.begin(), part->bones.end());
        targetParts.push_back(part->gameObject());
        part->setEnabled(false);
    }
    engine::SkinnedMeshRenderer* renderer = mergedRenderer(root);
    renderer->sharedMesh = mesh;
    renderer->bones = bones;
    material->setMainTexture(tex);
    // The shared mesh holds these coordinates already unless something replaced them.
    if (mesh && uvs && mesh->uv() != *uvs) mesh->setUv(*uvs);
    renderer->setSharedMaterials({material});
    renderer->receiveShadows = GraphicQuality::recieveShadow();
    renderer->castShadows = true;
    for (const auto& part : targetParts)
        if (part) engine::destroy(part.get());
}
