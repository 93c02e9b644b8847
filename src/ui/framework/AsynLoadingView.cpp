/*
 * Keeps a waiting panel up for a minimum time: close only marks it, and update starts the
 * slide-out once the time has passed.
 */
#include "ui/framework/AsynLoadingView.h"

#include "engine/core/Time.h"
#include "ui/framework/UISlideEffect.h"
#include "ui/framework/UiLayouts.h"

AsynLoadingView* AsynLoadingView::create() {
    if (instance()) return nullptr;
    return UiLayouts::create<AsynLoadingView>(LAYOUT);
}

void AsynLoadingView::close() {
    // Marked before the reference is dropped, since the panel must still be reachable here.
    if (AsynLoadingView* view = instance()) view->needDestroy = true;
    _instance.reset();
}

void AsynLoadingView::hide() {
    if (_hiding) return;
    if (auto* slide = getComponentInChildren<UISlideEffect>(true)) slide->hide(true);
    _hiding = true;
}

void AsynLoadingView::awake() {
    _instance = this;
    _startTime = engine::Time::time();
}

void AsynLoadingView::update() {
    // A panel shown at 5.0 s and closed at 5.3 s begins to hide in the first update from 6.0 s on.
    if (!_hiding && needDestroy && engine::Time::time() - _startTime >= SHORTEST) hide();
}

void AsynLoadingView::onDestroy() {
    if (_instance.get() == this) _instance.reset();
}
