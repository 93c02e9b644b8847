/*
 * Shows the invitation to rate and records the answer in Cookie, where rejectRateRound carries the
 * first postponement over to the next showing.
 */
#include "ui/hub/RateAlert.h"

#include "career/Cookie.h"
#include "career/K4RGlobalCookie.h"
#include "core/GameConfig.h"
#include "platform/DeviceFacts.h"
#include "platform/OpenUrl.h"
#include "services/AM.h"
#include "services/LM.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

RateAlert* RateAlert::create() {
    return HubLayouts::create<RateAlert>(LAYOUT);
}

void RateAlert::awake() {
    onClick(this, "Panel/rateBtn", &RateAlert::onRate);
    onClick(this, CANCEL_BTN, &RateAlert::onClose);
}

void RateAlert::start() {
    // Any mark other than 0 means an earlier postponement, so the button now offers to stop
    // asking.
    if (auto* t = part<engine::Text>(*this, std::string(CANCEL_BTN) + "/Text"))
        t->setText(LM::getText(Cookie::rejectRateRound() != 0 ? "dontAsk" : "notNow"));
}

void RateAlert::onRate() {
    if (platform::DeviceFacts::current().os != platform::DeviceFacts::Os::IOS)
        platform::openUrl(GameConfig::GOOGLE_STORE_URL());
    Cookie::setIsReviewd(true);
    world().destroy(gameObject());
    AM::instance().logEvent("rate_now");
}

void RateAlert::onClose() {
    if (Cookie::rejectRateRound() == 0) {
        const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
        // The mark is the number of league matches played so far: postponing after 12 stores 12,
        // and the next showing takes the else branch.
        Cookie::setRejectRateRound(career ? career->playedTotalLeagueMatchs : 0);
        AM::instance().logEvent("rate_later");
    } else {
        AM::instance().logEvent("rate_close");
        Cookie::setIsReviewd(true);
    }
    world().destroy(gameObject());
}
