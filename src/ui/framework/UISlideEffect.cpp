/*
 * Slides panels between their rest place and a hidden place worked out from their own size. In
 * both classes show and hide set _isHide and pass a target to the class's own move method, which
 * stops the running tween and starts a new one; the end of that tween reads _isHide to decide what
 * follows. The first class works through its canvas's hit testing and its group's alpha, the
 * second through its group's raycasts and its object's active state.
 */
#include "ui/framework/UISlideEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/Callbacks.h"

// The hidden place lies on the side the panel comes from. With rest x 0, width 400 and ratio 1,
// leftToRight gives x -400 and rightToLeft gives 400; topToBottom raises y by the height.
engine::Vector3 slideHidePos(engine::Vector3 rest, SlideDirection direction, float ratio,
                             engine::Vector2 size) {
    switch (direction) {
        case SlideDirection::leftToRight:
            return {rest.x - ratio * size.x, rest.y, rest.z};
        case SlideDirection::rightToLeft:
            return {rest.x + ratio * size.x, rest.y, rest.z};
        case SlideDirection::topToBottom:
            return {rest.x, rest.y + ratio * size.y, rest.z};
        case SlideDirection::bottomToTop:
            return {rest.x, rest.y - ratio * size.y, rest.z};
    }
    return {0, 0, 0};
}

namespace {

engine::Vector2 panelSize(const engine::Component& c) {
    engine::RectTransform* r = engine::RectTransform::of(c.gameObject());
    // Without a rect the size is zero, so the hidden place is the rest place and the slide covers
    // no distance.
    return r ? r->rect().size() : engine::Vector2{0, 0};
}

}  // namespace

// ---- UISlideEffect ----

void UISlideEffect::start() {
    // Taken before anything moves the panel, since both ends of each slide are derived from it.
    _orgLocalPos = transform()->localPosition();
    _canvas = getComponentInParent<engine::Canvas>();
    _cg = getComponent<engine::CanvasGroup>();
    // autoShow wins over autoHide; with neither, the panel waits at its hidden place until show is
    // called.
    if (autoShow) {
        show();
    } else if (autoHide) {
        hide(false);
    } else {
        transform()->setLocalPosition(getHideLocalPos(showEffect));
    }
}

void UISlideEffect::show() {
    _isHide = false;
    // A show begins at the hidden place even when it interrupts another slide, whereas a hide
    // leaves from where the panel stands.
    transform()->setLocalPosition(getHideLocalPos(showEffect));
    to(_orgLocalPos, false, showEase);
}

void UISlideEffect::show(SlideDirection effect) {
    showEffect = effect;
    show();
}

void UISlideEffect::hide(bool destroyWhenDone) {
    _isHide = true;
    to(getHideLocalPos(showEffect), destroyWhenDone, hideEase);
}

void UISlideEffect::hide(SlideDirection effect, bool destroyWhenDone) {
    // The side is kept, so a later show without a direction comes in from it too.
    showEffect = effect;
    hide(destroyWhenDone);
}

engine::Vector3 UISlideEffect::getHideLocalPos(SlideDirection effect) const {
    return slideHidePos(_orgLocalPos, effect, hideOffsetRatio, panelSize(*this));
}

void UISlideEffect::to(engine::Vector3 target, bool destroyWhenDone, engine::Ease ease) {
    // Without a canvas above, the request ends here: no slide starts and done does not run.
    if (!_canvas) return;
    if (controlRootCanvas) setHitTesting(false);
    // The fade belongs to the slide: a new request stops both where they stand.
    if (_tween) _tween->kill();
    if (_fade) _fade->kill();
    // Cleared because not every request starts a fade of its own.
    _fade = nullptr;
    if (engine::CanvasGroup* cg = _cg.get()) {
        // With no fade asked for, the alpha is left as it is, except on the show that follows a
        // hide that ended at alpha 0.
        if (_isHide && fadeWithAlpha) {
            _fade = engine::Tween::fade(cg, 0, duration)->setDelay(delay);
        } else if (!_isHide && showWithAlpha) {
            cg->alpha = 0;
            _fade = engine::Tween::fade(cg, 1, duration)->setDelay(delay);
        } else if (!_isHide && _hiddenByAlpha) {
            // Coming back after a hide that left it see-through: it shows again.
            cg->alpha = 1;
        }
    }
    _hiddenByAlpha = false;
    _tween = engine::Tween::localMove(transform(), target, duration)
                 ->setDelay(delay)
                 ->setEase(ease)
                 ->setLink(this)
                 ->onComplete(whileAlive(
                     this, [destroyWhenDone](UISlideEffect& self) { self.done(destroyWhenDone); }));
}

void UISlideEffect::done(bool destroyWhenDone) {
    engine::CanvasGroup* cg = _cg.get();
    if (_isHide) {
        // A finished hide leaves the group clear even without fadeWithAlpha; stillEnableAfterHide
        // then puts alpha back to 1 and lets the canvas take touches again.
        if (cg) cg->alpha = 0;
        _hiddenByAlpha = cg != nullptr;
        if (stillEnableAfterHide) {
            if (controlRootCanvas) setHitTesting(true);
            if (cg) cg->alpha = 1;
            _hiddenByAlpha = false;
        }
    }
    // Destroying takes the whole canvas object, and only when this panel controls it. After a
    // plain hide hit testing stays off, and the end of a later show turns it on.
    if (destroyWhenDone && controlRootCanvas) {
        if (engine::Canvas* canvas = _canvas.get()) world().destroy(canvas->gameObject());
    } else if (!destroyWhenDone && !_isHide && controlRootCanvas) {
        setHitTesting(true);
    }
}

void UISlideEffect::setHitTesting(bool on) {
    if (engine::Canvas* canvas = _canvas.get()) canvas->hitTesting = on;
}

// ---- UISlideEffectForMainView ----

void UISlideEffectForMainView::awake() {
    _canvas = getComponentInParent<engine::Canvas>();
    _cg = getComponent<engine::CanvasGroup>();
}

engine::Vector3 UISlideEffectForMainView::orgLocalPos() {
    // Kept from the first call on, so that call must come while the page stands at its rest place.
    // In show the hidden place is worked out before the page is moved, which meets this.
    if (!_haveOrgLocalPos) {
        _orgLocalPos = transform()->localPosition();
        _haveOrgLocalPos = true;
    }
    return _orgLocalPos;
}

void UISlideEffectForMainView::show() {
    _isHide = false;
    transform()->setLocalPosition(getHideLocalPos(showEffect));
    to(orgLocalPos(), showEase);
}

void UISlideEffectForMainView::show(SlideDirection effect) {
    showEffect = effect;
    show();
}

void UISlideEffectForMainView::hide(bool) {
    _isHide = true;
    to(getHideLocalPos(showEffect), hideEase);
}

void UISlideEffectForMainView::hide(SlideDirection effect, bool destroyWhenDone) {
    showEffect = effect;
    hide(destroyWhenDone);
}

engine::Vector3 UISlideEffectForMainView::getHideLocalPos(SlideDirection effect) {
    return slideHidePos(orgLocalPos(), effect, hideOffsetRatio, panelSize(*this));
}

void UISlideEffectForMainView::to(engine::Vector3 target, engine::Ease ease) {
    if (!_canvas) return;
    // The page takes no input from the start of a slide; only the end of a show gives it back.
    if (engine::CanvasGroup* cg = _cg.get()) cg->blocksRaycasts = false;
    if (_tween) _tween->kill();
    // A finished hide left the page inactive, so a show must activate it before its slide.
    if (!_isHide) gameObject()->setActive(true);
    _tween = engine::Tween::localMove(transform(), target, duration)
                 ->setDelay(delay)
                 ->setEase(ease)
                 ->setLink(this)
                 ->onComplete(whileAlive(this, [](UISlideEffectForMainView& self) {
                     // The previous tween was killed before this one started, so _isHide still
                     // belongs to the request that made this slide.
                     if (self._isHide) {
                         self.gameObject()->setActive(false);
                     } else if (engine::CanvasGroup* cg = self._cg.get()) {
                         cg->blocksRaycasts = true;
                     }
                 }));
}
