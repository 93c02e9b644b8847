#include "content/ShootEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tween.h"

void ShootEffect::start() {
    for (engine::Transform* piece : transform()->children())
        engine::Tween::scale(piece, piece->localScale() * growth, duration)->setEase(engine::Ease::OutQuad);
    for (engine::SpriteRenderer* sprite : gameObject()->getComponentsInChildren<engine::SpriteRenderer>()) {
        engine::Ref<engine::SpriteRenderer> s(sprite);
        engine::Tween::to(
            sprite, [s] { return s ? s->color.a : 0.0f; },
            [s](float a) {
                if (s) s->color.a = a;
            },
            0, duration);
    }
}
