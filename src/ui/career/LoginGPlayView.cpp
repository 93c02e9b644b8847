/*
 * Offers a sign-in and then moves on to the callback. onOk starts the sign-in and its answer leads
 * to onClose, which the cancel button calls directly; onClose slides the panel out and calls
 * onDone. If the player is already signed in, start goes straight to onDone and hides the panel.
 */
#include "ui/career/LoginGPlayView.h"

#include "engine/ui/Canvas.h"
#include "meta/GPlay.h"
#include "services/LM.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/StageLoading.h"
#include "ui/framework/UISlideEffect.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

LoginGPlayView* LoginGPlayView::create(std::function<void()> callBack) {
    auto* view = HubLayouts::create<LoginGPlayView>(LAYOUT);
    if (view) view->callBack = std::move(callBack);
    return view;
}

void LoginGPlayView::awake() {
    okBtn = onClick(this, "Panel/okBtn", &LoginGPlayView::onOk);
    cancelBtn = onClick(this, "Panel/cancelBtn", &LoginGPlayView::onClose);
}

void LoginGPlayView::start() {
    const GPlay* games = GPlay::instance();
    if (games && games->isLogined()) {
        onDone();
        if (engine::GameObject* panel = object(*this, "Panel")) panel->setActive(false);
    }
}

void LoginGPlayView::onOk() {
    if (done) return;
    if (engine::Button* b = okBtn.get()) b->setInteractable(false);
    GPlay* games = GPlay::instance();
    if (!games) {
        onClose();
        return;
    }
    // The result is ignored, since success and failure both close the view.
    games->silentLogin(whileAlive(this, [](LoginGPlayView& v, bool) { v.onClose(); }));
}

void LoginGPlayView::onClose() {
    // A cancel tap may come before the sign-in answers; done keeps the later call from scheduling
    // the callback again.
    if (done) return;
    hide();
    onDone();
}

void LoginGPlayView::hide() {
    if (auto* slide = part<UISlideEffect>(*this, "Panel")) {
        slide->delay = 0;
        slide->hide(SlideDirection::leftToRight, false);
    }
}

void LoginGPlayView::onDone() {
    done = true;
    // The view stays until the callback's timer fires, so its canvas stops taking taps until then.
    if (auto* canvas = gameObject()->getComponent<engine::Canvas>()) canvas->hitTesting = false;
    invoke(
        "loading",
        [] {
            if (StageLoading* loading = StageLoading::create(LM::getText("loading"), false))
                loading->disableBg = true;
        },
        LOADING_AFTER);
    invoke(
        "callBack",
        [this] {
            callOnce(callBack);
            world().destroy(gameObject());
        },
        CALLBACK_AFTER);
}

void LoginGPlayView::onDestroy() {
    callBack = nullptr;
}
