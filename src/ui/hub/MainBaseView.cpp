/*
 * Hands the hub's page changes to the slide effect on the page's own object, and gives the
 * challenge page its events button and its exit step. Without a slide effect, entering does
 * nothing more and leaving deactivates the page at once.
 */
#include "ui/hub/MainBaseView.h"

#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/economy/EventMatchView.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/UISlideEffect.h"

void MainBaseView::onStartEnter(SlideDirection d) {
    if (auto* slide = gameObject()->getComponent<UISlideEffectForMainView>()) {
        slide->show(d);
    }
}

void MainBaseView::onStartExit(SlideDirection d) {
    if (auto* slide = gameObject()->getComponent<UISlideEffectForMainView>())
        slide->hide(d, false);
    else
        gameObject()->setActive(false);
}

void ChallengeView::awake() {
    engine::Transform* t = transform()->find(EVENTS_BTN);
    // t is tested first, so a layout without this object leaves the click unbound instead of
    // following null.
    if (auto* b = t ? t->gameObject()->getComponent<engine::Button>() : nullptr)
        b->onClick.add(whileAlive(this, [](ChallengeView& s) { s.onEventMatchs(); }));
}

void ChallengeView::onEventMatchs() {
    EventMatchView::create();
}

void ChallengeView::onStartExit(SlideDirection d) {
    MainBaseView::onStartExit(d);
    KickSession::mode = KickGameMode::LEAGUE;
}
