/*
 * Plays a burst by scaling the direct children up while every visible sprite in the tree fades
 * out. The built scales and alphas are recorded once on waking; each enable rewinds to them, each
 * update eases on from them, and the end switches the object off.
 */
#include "content/ShootEffect.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"

namespace {

// As a tween's: whole frames of float time end the burst on time.
constexpr double kEndSlack = 1e-5;  // s

}  // namespace

int ShootEffect::executionOrder() const {
    return std::numeric_limits<int>::min();
}

// The templates add the effect after its pieces: they are all here, as built.
void ShootEffect::awake() {
    pieces_.reserve(transform()->children().size());
    fades_.reserve(transform()->children().size());
    for (engine::Transform* piece : transform()->children())
        pieces_.push_back({piece, piece->localScale()});
    noteFades(*transform());
}

// Every shown sprite from here down fades.
void ShootEffect::noteFades(const engine::Transform& at) {
    // A hidden object is skipped with its whole branch, so sprites hidden at waking never fade.
    if (!at.gameObject()->activeInHierarchy()) return;
    if (auto* sprite = at.gameObject()->getComponent<engine::SpriteRenderer>())
        fades_.push_back({sprite, sprite->color.a});
    for (const engine::Transform* child : at.children())
        noteFades(*child);
}

void ShootEffect::onEnable() {
    elapsed_ = 0;
    show(0);
}

void ShootEffect::update() {
    elapsed_ += engine::Time::deltaTime();
    const bool done = elapsed_ + kEndSlack >= duration;
    // A duration of zero or less goes straight to the end and avoids the division.
    const float p =
        done || duration <= 0 ? 1.0f : static_cast<float>(std::clamp(elapsed_ / duration, 0.0, 1.0));
    // Halfway, p = 0.5 eases to 0.75: with a growth of 2.5 the pieces stand at 2.125 times their
    // built scale and a quarter of their alpha is left.
    show(engine::evaluateEase(engine::Ease::OutQuad, p));
    if (done) gameObject()->setActive(false);
}

void ShootEffect::show(float t) {
    for (const Piece& piece : pieces_) {
        if (engine::Transform* at = piece.transform.get())
            at->setLocalScale(engine::Vector3::LerpUnclamped(piece.built, piece.built * growth, t));
    }
    for (const Fade& fade : fades_) {
        if (engine::SpriteRenderer* sprite = fade.sprite.get())
            sprite->color.a = engine::Mathf::LerpUnclamped(fade.built, 0, t);
    }
}
