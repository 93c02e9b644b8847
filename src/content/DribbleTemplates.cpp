/*
 * Builds two visuals of the dribble talents from shapes and a texture made in code. The direction
 * indicator is a root with a flat ring and an arrow as children; the arrow also carries the
 * trigger box that is hit by a tap. The root is inactive while it is put together and is switched
 * on at the end. The ball-drop glow is a single see-through sphere.
 */
#include "content/DribbleTemplates.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/ContentUtil.h"
#include "controls/BallDropTalent.h"
#include "controls/DribbleTalentDirIndicator.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"

using engine::Vector3;

namespace {

constexpr int kRingPixels = 64;
constexpr float kArrowLength = 1.4f;  // m from the feet

// A flat arrow on the ground pointing along +z, seen from above and below.
std::shared_ptr<engine::Mesh> arrowMesh() {
    // The stem and head values are half widths, the other two are distances along z. The shaft
    // runs from 0.35 to 1.0 and the head from there to the tip at 1.4.
    const float stem = 0.08f, head = 0.25f, from = 0.35f, neck = 1.0f;
    std::vector<Vector3> v = {{-stem, 0, from}, {stem, 0, from}, {stem, 0, neck},     {-stem, 0, neck},
                              {-head, 0, neck}, {head, 0, neck}, {0, 0, kArrowLength}};
    std::vector<std::uint32_t> up = {0, 3, 2, 0, 2, 1, 4, 6, 5};
    std::vector<std::uint32_t> both = up;
    // Repeats each triangle with its last two indices swapped, which reverses the winding: 0, 3, 2
    // becomes 0, 2, 3. Without these copies a renderer that culls back faces would show the arrow
    // from one side only.
    for (std::size_t i = 0; i < up.size(); i += 3)
        both.insert(both.end(), {up[i], up[i + 2], up[i + 1]});
    auto mesh = std::make_shared<engine::Mesh>("dribble arrow");
    // Taken before the vertices are moved into the mesh, after which v can't be relied on for its
    // size.
    const std::size_t count = v.size();
    mesh->setVertices(std::move(v));
    mesh->setNormals(std::vector<Vector3>(count, Vector3::up));
    mesh->setTriangles(std::move(both));
    return mesh;
}

// A soft white ring, transparent inside and out.
std::shared_ptr<engine::Sprite> ringSprite() {
    auto texture = std::make_shared<engine::Texture2D>(kRingPixels, kRingPixels);
    // The middle of the pixel grid: 31.5 for pixels 0 to 63, which keeps the ring symmetrical.
    const float c = (kRingPixels - 1) * 0.5f;
    for (int y = 0; y < kRingPixels; ++y) {
        for (int x = 0; x < kRingPixels; ++x) {
            const float r = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) / c;
            // Full strength at 0.8 of the half width, fading evenly to nothing at 0.6 and 1.0; a
            // pixel at 0.7 gets 0.5. The corners lie beyond 1.0, where the clamp stops alpha from
            // going negative.
            const float a = std::fmax(0.0f, 1.0f - std::fabs(r - 0.8f) / 0.2f);
            texture->setPixel(x, y, {1, 1, 1, a});
        }
    }
    texture->apply();
    return engine::Sprite::create(texture);
}

}  // namespace

engine::GameObject* buildDribbleTalentDirIndicator(engine::World& world) {
    engine::GameObject* root = world.createObject("DribbleTalentDirIndicator");
    root->setActive(false);

    // Created before the arrow because the order of creation sets the order of the children.
    engine::GameObject* ring = childObject(world, "ring", root->transform(), Vector3::zero);
    // A quarter turn about x lays the sprite on the ground; turning faceCamera off below keeps it
    // there.
    ring->transform()->setLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* sprite = ring->addComponent<engine::SpriteRenderer>();
    sprite->sprite = ringSprite();
    sprite->faceCamera = false;
    sprite->color = {1.0f, 0.85f, 0.2f, 0.9f};

    auto material =
        engine::Material::create(engine::ShaderKind::Unlit, {1.0f, 0.85f, 0.2f, 0.85f}, "dribble arrow");
    material->transparent = true;
    engine::GameObject* arrow = meshObject(world, "arrow", arrowMesh(), material, root->transform());
    arrow->setLayer(Layers::getLayerMask(Layers::INTERACT_2D));
    auto* hit = arrow->addComponent<engine::BoxCollider>();
    hit->setIsTrigger(true);
    // Wider than the arrow's head, which is 0.5 across, and reaching from the object's origin to
    // the tip, so the empty stretch before the shaft can be tapped too.
    hit->setSize({0.7f, 0.2f, kArrowLength});
    hit->setCenter({0, 0, kArrowLength * 0.5f});

    root->addComponent<DribbleTalentDirIndicator>();
    root->setActive(true);
    return root;
}

engine::GameObject* buildBallDropEffect(engine::World& world) {
    auto material =
        engine::Material::create(engine::ShaderKind::Unlit, {1.0f, 0.55f, 0.1f, 0.35f}, "ball drop");
    material->transparent = true;
    return meshObject(world, "BallDropEffect", engine::primitives::sphere(0.3f, 16, 10), material);
}
