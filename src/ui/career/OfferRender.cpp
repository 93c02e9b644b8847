/*
 * Draws one row of the offer list and opens the club's contract on a tap. The row holds a copy of
 * an offer, so liveOffer looks up the career's record by team ID. refreshView prefers that record
 * and falls back on the copy, while onClickRender needs the record itself because it writes to it.
 * The status text and the new mark follow the shared offer rules.
 */
#include "ui/career/OfferRender.h"

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4ROfferVO.h"
#include "career/OfferUtil.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "services/LM.h"
#include "ui/career/ContractView.h"
#include "ui/career/OfferRules.h"
#include "ui/career/TeamStars.h"
#include "ui/framework/FlashText.h"
#include "ui/framework/ScreenParts.h"

using namespace screen_parts;

void OfferRender::awake() {
    newObj = object(*this, "new");
    nameTxt = part<engine::Text>(*this, "name");
    ts = part<TeamStars>(*this, "stars");
    flagImg = part<engine::Image>(*this, "flag");
    timeTxt = part<engine::Text>(*this, "time");
}

// Null when the row has no data or its offer has left the list. Should a club have two offers, the
// first one is found.
K4ROfferVO* OfferRender::liveOffer() const {
    const K4ROfferVO* row = dataAs<K4ROfferVO>();
    if (!row) return nullptr;
    for (K4ROfferVO& offer : OfferUtil::offerList())
        if (offer.teamID == row->teamID) return &offer;
    return nullptr;
}

void OfferRender::refreshView() {
    ARender::refreshView();
    auto* blink = gameObject()->getComponent<FlashText>();
    if (blink) {
        // Reset on each refresh, so that a blink from an earlier state does not go on. The target
        // is shown again in case the blink was stopped while it was hidden.
        blink->setEnabled(false);
        show(blink->target, true);
    }
    const K4ROfferVO* live = liveOffer();
    const K4ROfferVO* offer = live ? live : dataAs<K4ROfferVO>();
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!offer || !career) return;
    const int played = career->playedTotalLeagueMatchs;

    const K4RTeamVO* club = K4RTeamsConfigProxy::instance().getTeamVOByID(offer->teamID);
    setText(nameTxt, club ? club->name : "");
    if (TeamStars* s = ts.get()) s->setStar(offer->teamID);
    if (club) {
        if (const K4RNationVO* nation = K4RNationConfProxy::instance().getNationByID(club->nationID))
            showSprite(flagImg.get(), nation->icon());
    }

    if (engine::Text* t = timeTxt.get()) {
        switch (offerStatus(*offer, played, career->acceptedTeamOffer)) {
            case OfferStatus::SIGNED:
                t->setText(LM::getText("signed"));
                t->color = SIGNED_COLOR;
                break;
            case OfferStatus::CLOSED:
                t->setText(LM::getText("closed"));
                t->color = CLOSED_COLOR;
                break;
            case OfferStatus::OPEN: {
                const int left = offerMatchesLeft(*offer, played);
                t->setText(LM::getText("offerExpire_", {left}));
                t->color = engine::Color::black;
                // An open offer has at least 1 match left, so this means its last one: with round
                // 5 and totalRounds 10, the blink starts at 14 matches played.
                if (blink && left <= 1) blink->setEnabled(true);
                break;
            }
            case OfferStatus::EXPIRED:
                t->setText(LM::getText("expired"));
                t->color = CLOSED_COLOR;
                break;
        }
    }
    show(newObj, offerIsNew(*offer, played));
}

void OfferRender::onClickRender() {
    ARender::onClickRender();
    K4ROfferVO* offer = liveOffer();
    // A row may still show its copy after the offer has left the list; a tap then opens nothing.
    if (!offer) return;
    // Kept in memory: the mark reaches the slot file with the career's next save.
    offer->isChecked = true;
    // Invoked after the mark is set, so that a listener reading the offers finds this one already
    // checked.
    K4RGlobalSession::instance()->onOfferChecked.invoke();
    refreshView();
    ContractView::create(offer->teamID, whileAlive(this, [](OfferRender& cell, bool signedIt) {
                             if (signedIt) cell.refreshView();
                         }));
}
