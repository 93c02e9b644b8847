#include "ui/hub/MainBaseView.h"

#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "ui/framework/UISlideEffect.h"
#include "ui/hub/HubStandIns.h"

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

void ChallengeView::onEventMatchs() {
    HubStandIns::eventMatches();
}

void ChallengeView::onStartExit(SlideDirection d) {
    MainBaseView::onStartExit(d);
    KickSession::mode = KickGameMode::LEAGUE;
}
