/*
 * Asks how the player likes the game and sends the answer on: good opens RateAlert, which records
 * the outcome itself, while fine and bad share toFeedback.
 */
#include "ui/hub/PreRateView.h"

#include "career/Cookie.h"
#include "services/AM.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/FeedbackView.h"
#include "ui/hub/HubLayouts.h"
#include "ui/hub/RateAlert.h"

using namespace screen_parts;

PreRateView* PreRateView::create() {
    return HubLayouts::create<PreRateView>(LAYOUT);
}

void PreRateView::awake() {
    onClick(this, "Panel/goodBtn", &PreRateView::onGood);
    onClick(this, "Panel/fineBtn", &PreRateView::onFine);
    onClick(this, "Panel/badBtn", &PreRateView::onBad);
}

void PreRateView::onGood() {
    RateAlert::create();
    AM::instance().logEvent("review_good");
    close();
}

void PreRateView::onFine() {
    toFeedback("review_fine");
}

void PreRateView::onBad() {
    toFeedback("review_bad");
}

void PreRateView::toFeedback(const char* event) {
    // What follows uses the argument and static calls, no members, so it does not depend on the
    // closed view.
    close();
    FeedbackView::create(true);
    AM::instance().logEvent(event);
    // Marks the question as settled, which onGood leaves to RateAlert.
    Cookie::setIsReviewd(true);
}

void PreRateView::close() {
    world().destroy(gameObject());
}
