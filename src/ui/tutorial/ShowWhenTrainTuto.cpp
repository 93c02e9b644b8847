/*
 * Shows or hides the first child by combining the training rule with the open tab. start() makes
 * the first check and may subscribe to tab changes; each change stores the new tab and checks
 * again.
 */
#include "ui/tutorial/ShowWhenTrainTuto.h"

#include "career/Cookie.h"
#include "career/K4REnergyControler.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/framework/Callbacks.h"
#include "ui/tutorial/GuideRules.h"

bool ShowWhenTrainTuto::needShow() const {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    return career && guide_rules::trainPointerDue(*career, Cookie::trainTutoShown(),
                                                  K4REnergyControler::currentEnergy());
}

void ShowWhenTrainTuto::start() {
    check();
    // If the pointer is not due at this moment, no tab change can bring it up later.
    if (hideWhenTabIn && needShow()) {
        _tabToken = K4RGlobalSession::instance()->onTabChange.add(
            whileAlive(this, [](ShowWhenTrainTuto& s, int t) { s.onTableChange(t); }));
        _listening = true;
    }
}

void ShowWhenTrainTuto::onDestroy() {
    // The session may be gone before this component, so its existence is checked before the token
    // is handed back.
    if (_listening && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onTabChange.remove(_tabToken);
}

void ShowWhenTrainTuto::onTableChange(int newTab) {
    tab = newTab;
    check();
}

void ShowWhenTrainTuto::check() {
    if (transform()->childCount() == 0) return;
    // With hideWhenTabIn, tab 2 shows a due pointer and tab 1 hides it; without the flag the tab
    // is ignored.
    transform()->child(0)->gameObject()->setActive(needShow() && !(hideWhenTabIn && tab == PLAYER_TAB));
}
