/*
 * Lists the career's offers in sorted order, or shows a hint when there are none. start subscribes
 * to onOfferChange and fills the list once; each later change rebuilds it through refreshView.
 * onDestroy takes the subscription back with the stored token.
 */
#include "ui/career/OfferListView.h"

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/OfferUtil.h"
#include "ui/career/OfferRules.h"
#include "ui/framework/ListData.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/SimpleVList.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

OfferListView* OfferListView::create() {
    return HubLayouts::create<OfferListView>(LAYOUT);
}

void OfferListView::awake() {
    noOfferHint = object(*this, "Panel/noOfferHint");
    list = part<SimpleVList>(*this, "Panel/scroll/viewport/content");
    onClick(this, "Panel/closeBtn", &OfferListView::close);
}

void OfferListView::start() {
    _changeToken = K4RGlobalSession::instance()->onOfferChange.add(
        whileAlive(this, [](OfferListView& v) { v.refreshView(); }));
    refreshView();
}

void OfferListView::onDestroy() {
    // A token of 0 means nothing was subscribed. The session may be gone before the view, so it is
    // tested before it is used.
    if (_changeToken && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onOfferChange.remove(_changeToken);
    _changeToken = 0;
}

void OfferListView::refreshView() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    const std::vector<K4ROfferVO>& offers = OfferUtil::offerList();
    show(noOfferHint, offers.empty());
    if (SimpleVList* l = list.get()) {
        const int played = career ? career->playedTotalLeagueMatchs : 0;
        const int accepted = career ? career->acceptedTeamOffer : 0;
        // sortedOffers works on its own copy, so the career's list keeps its order. The accepted
        // club 0, also used without a career, means none is signed.
        l->setDataProvider(DataProviderUtil::make(sortedOffers(offers, played, accepted)));
    }
}

void OfferListView::close() {
    if (gameObject()->isDestroyPending()) return;
    world().destroy(gameObject());
}
