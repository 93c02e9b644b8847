/*
 * Keeps a badge in step with the career's offers by recomputing it at start, on later enables and
 * whenever the session signals onOfferChecked. The token from start's subscription is what
 * onDestroy needs to remove it.
 */
#include "ui/career/ShowWhenNewOffer.h"

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/career/OfferRules.h"
#include "ui/framework/Callbacks.h"

void ShowWhenNewOffer::start() {
    stated = true;
    check();
    _checkedToken = K4RGlobalSession::instance()->onOfferChecked.add(
        whileAlive(this, [](ShowWhenNewOffer& b) { b.check(); }));
}

void ShowWhenNewOffer::onEnable() {
    // An enable before start is skipped, because start makes the first check itself.
    if (stated) check();
}

void ShowWhenNewOffer::onDestroy() {
    // The session may already be gone at teardown, so its existence is tested before it is used.
    if (_checkedToken && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onOfferChecked.remove(_checkedToken);
    _checkedToken = 0;
}

void ShowWhenNewOffer::check() {
    const auto& children = transform()->children();
    if (children.empty()) return;
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    children.front()->gameObject()->setActive(
        career && anyNewOffer(career->offerList, career->playedTotalLeagueMatchs));
}
