#include "content/ShootEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace {

// Every shown sprite from here down fades out; walked in place, as the effect starts in a busy frame.
void fadeSprites(const engine::Transform& at, float duration) {
    if (!at.gameObject()->activeInHierarchy()) return;
    if (auto* sprite = at.gameObject()->getComponent<engine::SpriteRenderer>())
        engine::Tween::fade(sprite, 0, duration);
    for (const engine::Transform* child : at.children())
        fadeSprites(*child, duration);
}

}  // namespace

void ShootEffect::start() {
    for (engine::Transform* piece : transform()->children())
        engine::Tween::scale(piece, piece->localScale() * growth, duration)->setEase(engine::Ease::OutQuad);
    fadeSprites(*transform(), duration);
}
