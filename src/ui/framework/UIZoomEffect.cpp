/*
 * Pops a panel in by scaling and fading it together, and takes it out the same way in reverse.
 * Start calls show by itself, while hide waits for a caller; the nearest canvas above loses its
 * hit testing for a hide and, when asked, for a show.
 */
#include "ui/framework/UIZoomEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/Callbacks.h"

namespace {
constexpr float kTiny = 0.01f;
}

void UIZoomEffect::awake() {
    _canvasGroup = getComponent<engine::CanvasGroup>();
}

void UIZoomEffect::start() {
    show();
}

void UIZoomEffect::show() {
    if (disableCanvasWhenShow) setHitTesting(false);
    // One wait serves both tweens, so they begin together; a random wait replaces appearDelay
    // rather than adding to it.
    float wait = randomDelay ? engine::Random::Range(0.0f, 0.35f) : appearDelay;
    if (engine::CanvasGroup* cg = _canvasGroup.get()) {
        cg->alpha = 0;
        engine::Tween::fade(cg, 1, spdRatio * 0.5f)->setEase(engine::Ease::Linear)->setDelay(wait);
    }
    transform()->setLocalScale({kTiny, kTiny, kTiny});
    // With spdRatio 0.5 the scale takes 0.4 s and the fade 0.25 s, so the panel is opaque before
    // it reaches full size. The end turns hit testing on in any case, which also undoes an earlier
    // hide.
    engine::Tween::scale(transform(), engine::Vector3::one, spdRatio * 0.8f)
        ->setEase(engine::Ease::OutBack)
        ->setDelay(wait)
        ->setLink(this)
        ->onComplete(whileAlive(this, [](UIZoomEffect& self) { self.setHitTesting(true); }));
}

void UIZoomEffect::hide(bool destroyWhenEnd) {
    float wait = randomDelay ? engine::Random::Range(0.0f, 0.3f) : 0.0f;
    if (engine::CanvasGroup* cg = _canvasGroup.get())
        engine::Tween::fade(cg, 0, spdRatio * 0.7f)->setEase(engine::Ease::Linear)->setDelay(wait);
    // Stays off after the hide; the end of a later show turns it on again.
    setHitTesting(false);
    engine::Tween::scale(transform(), {kTiny, kTiny, kTiny}, spdRatio * 0.7f)
        ->setEase(engine::Ease::InBack)
        ->setDelay(wait)
        ->setLink(this)
        ->onComplete(whileAlive(this, [destroyWhenEnd](UIZoomEffect& self) {
            engine::Canvas* canvas = self.getComponentInParent<engine::Canvas>();
            if (destroyWhenEnd && canvas) self.world().destroy(canvas->gameObject());
        }));
}

void UIZoomEffect::setHitTesting(bool on) {
    if (auto* canvas = getComponentInParent<engine::Canvas>()) canvas->hitTesting = on;
}
