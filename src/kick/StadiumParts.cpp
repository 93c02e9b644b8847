/*
 * Gives separate pieces of stadium scenery their behaviour, each on its own and with no shared
 * state. Meshes are merged and a redundant shadow removed once at start, the seats act on
 * collisions, and the scan-line material is made on request.
 */
#include "kick/StadiumParts.h"

#include "core/BallBody.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/MaterialAssets.h"
#include "engine/graphics/MeshCombine.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collision.h"
#include "services/GraphicQuality.h"

void CombineMesh::start() {
    std::vector<engine::CombineInstance> pieces;
    auto* own = getComponent<engine::MeshFilter>();
    if (!own) own = gameObject()->addComponent<engine::MeshFilter>();
    // Each piece's place relative to this object, so the merged mesh lands where the pieces stood.
    const engine::Matrix4x4& toOwn = transform()->worldToLocalMatrix();
    for (engine::MeshFilter* f : gameObject()->getComponentsInChildren<engine::MeshFilter>()) {
        // A filter just added above has no mesh yet and is skipped here.
        if (!f->mesh) continue;
        pieces.push_back({f->mesh, 0, toOwn * f->transform()->localToWorldMatrix()});
        // Submesh 0 is already in, so a mesh with three submeshes adds three pieces in all.
        for (int s = 1; s < f->mesh->subMeshCount(); ++s)
            pieces.push_back({f->mesh, s, toOwn * f->transform()->localToWorldMatrix()});
        // The object's own renderer stays on, since it draws the merged mesh.
        if (f != own)
            if (auto* r = f->gameObject()->getComponent<engine::MeshRenderer>()) r->setEnabled(false);
    }
    auto merged = std::make_shared<engine::Mesh>(gameObject()->name() + " combined");
    engine::combineMeshes(*merged, pieces, true, true);
    // Replaced only after merging, because the old mesh may be one of the pieces.
    own->mesh = merged;
    if (!getComponent<engine::MeshRenderer>()) gameObject()->addComponent<engine::MeshRenderer>();
    gameObject()->setActive(true);
}

void SeatCollider::onCollisionEnter(const engine::Collision& collision) {
    if (collision.contacts.empty()) return;
    // Only the first contact decides whether this was the ball.
    const engine::Collider* other = collision.contacts.front().otherCollider.get();
    if (!other || other->gameObject()->tag() != ballTag) return;
    auto* ball = collision.gameObject() ? collision.gameObject()->getComponent<BallBody>() : nullptr;
    if (ball) ball->setVelocity(ball->velocity() * 0.5f);
}

void FakeDoorShadow::start() {
    if (GraphicQuality::haveDynamicShadow()) engine::destroy(gameObject());
}

std::shared_ptr<engine::Material> ScreenScanLine::ScreenMat() {
    if (!_screenMat) {
        // Copied so that changes to the effect's material leave the loaded one alone. A failed
        // load returns null and is tried again on the next call.
        if (auto shared = engine::MaterialAssets::load(MATERIAL))
            _screenMat = std::make_shared<engine::Material>(*shared);
    }
    return _screenMat;
}
