/*
 * Slides a cell's content in from an offset while fading it in, and slides it out again on
 * request. The content is made transparent on waking, start() launches the entrance, and both
 * directions wait in proportion to the cell's place in the list. The fade is skipped when there is
 * no CanvasGroup.
 */
#include "ui/framework/RenderSlideShowEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/Callbacks.h"

void RenderSlideShowEffect::awake() {
    if (noShowEffect) return;
    if (auto* cg = getComponent<engine::CanvasGroup>()) cg->alpha = 0;
}

void RenderSlideShowEffect::start() {
    show();
}

// The component sits on a child of the cell, so it is the parent's sibling index that counts; the
// third cell has order 2 and waits 2 * 0.03 = 0.06 s.
int RenderSlideShowEffect::order() const {
    engine::Transform* cell = transform()->parent();
    return cell ? cell->siblingIndex() : 0;
}

void RenderSlideShowEffect::show() {
    if (noShowEffect) return;
    engine::RectTransform* r = engine::RectTransform::of(gameObject());
    if (!r) return;
    float wait = renderDelay * static_cast<float>(order());
    // Where the content stands now is taken as the place to end at, so it must be in its resting
    // position when show() is called.
    engine::Vector2 end = r->anchoredPosition();
    engine::Vector2 from =
        end + (isUpDown ? engine::Vector2{0, -verHideDis} : engine::Vector2{horHideDis, 0});
    engine::Tween::anchorPos(r, from, end, duration)
        ->setDelay(wait)
        ->setEase(showEase)
        ->setLink(this)
        ->onComplete(whileAlive(this, [](RenderSlideShowEffect& self) { self.onShown(); }));
    if (auto* cg = getComponent<engine::CanvasGroup>()) {
        cg->alpha = 0;
        engine::Tween::fade(cg, 1, duration)->setDelay(wait);
    }
}

void RenderSlideShowEffect::hide() {
    engine::RectTransform* r = engine::RectTransform::of(gameObject());
    if (!r) return;
    float wait = renderDelay * static_cast<float>(order());
    // Relative to the current position as well, and not subject to noShowEffect.
    engine::Vector2 away =
        r->anchoredPosition() + (isUpDown ? engine::Vector2{0, 400} : engine::Vector2{-800, 0});
    engine::Tween::anchorPos(r, away, duration)->setDelay(wait);
    if (auto* cg = getComponent<engine::CanvasGroup>()) engine::Tween::fade(cg, 0, 0.5f)->setDelay(wait);
}
