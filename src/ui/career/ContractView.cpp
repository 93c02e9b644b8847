/*
 * Shows a contract's terms and lets the player sign, negotiate or decline when they are a club's
 * offer. create stores the club and the callback, and whether a callback is set decides between
 * the career's stored contract and an offer. refreshView settles contract_ first and the fill
 * methods then read it, so that order has to stay. Signing writes the accepted club into the
 * career, saves and redraws; a negotiation redraws when it reports back and makes the terms with
 * an extra pulse. Each step that follows a dialog fetches its data again, because the career may
 * have changed while the dialog was open.
 */
#include "ui/career/ContractView.h"

#include <string>

#include "career/K4RCoinUtil.h"
#include "career/K4RContractGenerator.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RGlobalSim.h"
#include "career/K4ROfferVO.h"
#include "career/K4RUtil.h"
#include "career/OfferUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/tween/Tweens.h"
#include "meta/Achievements.h"
#include "services/LM.h"
#include "ui/career/FirstContractView.h"
#include "ui/career/NegotiateView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

namespace {

// A dark red, about 109, 30, 30 on a scale of 255, which tints the status image of a closed or
// expired offer.
const engine::Color CLOSED_COLOR{0.42745098f, 0.11764706f, 0.11764706f, 1};
const engine::Color NO_MONEY_COLOR{1, 0, 0, 1};

// An ID without a team record gives an empty name, so titles and questions can still be built.
std::string clubName(int club) {
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(club);
    return team ? team->name : "";
}

std::string leagueName(const std::string& index) {
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(index);
    return league ? league->leagueName : "";
}

std::string cupName(int cupID) {
    const K4RCupVO* cup = K4RCupConfProxy::instance().getCupVO(cupID);
    return cup ? cup->name : "";
}

// An extra agreed in a negotiation, after the base figure.
std::string withExtra(int value, int extra) {
    // A value of 500 with an extra of 50 reads "500 + 50", the second part in blue; an extra of 0
    // or less leaves plain "500".
    std::string s = std::to_string(value);
    if (extra > 0) s += "<color=#001FFF> + " + std::to_string(extra) + "</color>";
    return s;
}

bool isExpired(const K4ROfferVO& offer, int played) {
    // An offer made at round 10 for 5 rounds is still open at 14 played matches (14 - 10 = 4) and
    // expires at 15.
    return played - offer.round >= offer.totalRounds;
}

// The league the club plays next season: its own, or where the current standings move it.
std::string nextSeasonLeague(int club) {
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(club);
    std::string index = team ? team->orgLeagueIndex : "";
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // A club that is not in the simulated league has no place in the current standings, so its
    // configured league is the answer.
    if (!career || !K4RGlobalSim::instance().getLeagueTeam(club)) return index;
    // From here on the club plays in the career's league, so that index replaces the configured
    // one before promotion and relegation are applied.
    index = career->leagueIndex;
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(index);
    if (!league) return index;
    if (K4RUtil::isInDegrade(club, index)) return league->downLeagueIndex;
    if (K4RUtil::isInUpgrade(club, index)) return league->upLeagueIndex;
    return index;
}

}  // namespace

ContractView* ContractView::create(int teamID, std::function<void(bool)> callBack) {
    auto* view = HubLayouts::create<ContractView>(LAYOUT);
    if (!view) return nullptr;
    view->teamID = teamID;
    view->callBack = std::move(callBack);
    return view;
}

void ContractView::awake() {
    titleTxt = part<engine::Text>(*this, "Panel/title");
    btnsObj = object(*this, "Panel/btns");
    closeBtnObj = object(*this, "Panel/closeBtn");
    helpLD = object(*this, "Panel/helpLD");
    slaryTxt = part<engine::Text>(*this, "Panel/salary/value");
    goalAwardTxt = part<engine::Text>(*this, "Panel/goalAward/value");
    assistAwardTxt = part<engine::Text>(*this, "Panel/assistAward/value");
    goalTxt = part<engine::Text>(*this, "Panel/goalAward/label");
    assitTxt = part<engine::Text>(*this, "Panel/assistAward/label");
    starPointsTxt = part<engine::Text>(*this, "Panel/starPoints/value");
    targetTitleTxt = part<engine::Text>(*this, "Panel/targetTitle");
    teamOrderTxt = part<engine::Text>(*this, "Panel/teamOrder");
    cupOrderTxt = part<engine::Text>(*this, "Panel/cupOrder");
    awardCoinTxt = part<engine::Text>(*this, "Panel/awardCoin/value");
    awardStarPointsTxt = part<engine::Text>(*this, "Panel/awardStarPoints/value");
    nextCupTxt = part<engine::Text>(*this, "Panel/nextCup");
    statusObj = object(*this, "Panel/status");
    statusImage_ = part<engine::Image>(*this, "Panel/status/Image");
    statusTxt_ = part<engine::Text>(*this, "Panel/status/Text");
    signTxt_ = part<engine::Text>(*this, "Panel/btns/signBtn/Text");
    signBtn = onClick(this, "Panel/btns/signBtn", &ContractView::onChoose);
    negBtn = onClick(this, "Panel/btns/negBtn", &ContractView::onNegotiate);
    onClick(this, "Panel/btns/cancelBtn", &ContractView::onCancel);
    onClick(this, "Panel/closeBtn", &ContractView::onClose);
}

void ContractView::start() {
    refreshView();
}

int ContractView::nextSeasonCup() const {
    return K4RUtil::nextSeasonLeagueCup(teamID);
}

const K4ROfferVO* ContractView::offer() const {
    return OfferUtil::getOfferVO(teamID);
}

void ContractView::refreshView() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    show(btnsObj, !readOnly());
    const K4ROfferVO* o = readOnly() ? nullptr : offer();
    // The player's own contract comes from the career, with default terms if none is stored. An
    // offer's terms are generated at each refresh, and what a negotiation added is read separately
    // from the offer record in fillTerms.
    if (readOnly())
        contract_ = career->contract.value_or(K4RContractVO{});
    else
        contract_ = K4RContractGenerator().generate(teamID, false);
    setText(titleTxt, LM::getText("offer") + " - " + clubName(teamID));
    fillTerms(o);
    fillTargets();
    fillStatus(o);
}

void ContractView::fillTerms(const K4ROfferVO* o) {
    // Stands in for a missing offer, so the lines below can read the extras without testing for
    // null.
    const K4ROfferVO none;
    const K4ROfferVO& extras = o ? *o : none;
    setText(slaryTxt, withExtra(contract_.salary, extras.extraSalary));
    setText(goalAwardTxt, std::to_string(contract_.goalAward));
    setText(assistAwardTxt, std::to_string(contract_.assistAward));
    setText(starPointsTxt, std::to_string(contract_.winAwardPoints));
    setText(awardCoinTxt, withExtra(contract_.awardCoinWhenDone, extras.extraAwardCoins));
    setText(awardStarPointsTxt, withExtra(contract_.awardStarPointsWhenDone, extras.extraAwardStarPoints));
    setText(teamOrderTxt, FirstContractView::teamOrderText(contract_.teamOrder));
}

void ContractView::fillTargets() {
    // Used unchecked here and in fillStatus, because refreshView returns before calling either of
    // them when there is no career.
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // The shown contract's own cup target: an offer's target, not the current contract's.
    const bool cupTarget = contract_.cupOrder > 0 && career->leagueCupStatus.has_value();
    if (engine::Text* t = cupOrderTxt.get()) t->gameObject()->setActive(cupTarget);
    // A target of first place has a text key of its own. The cup's name comes from
    // leagueCupStatus, which is why cupTarget requires that status to be present.
    if (cupTarget)
        setText(cupOrderTxt, LM::getText(contract_.cupOrder == 1 ? "c_cupOrder1" : "c_cupOrder",
                                         {cupName(career->leagueCupStatus->cupID),
                                          LM::getOrderStr(contract_.cupOrder, false)}));
    // The player's own contract does not announce a next cup: 0 hides the line, just as it does
    // for a club that will play none.
    const int nextCup = readOnly() ? 0 : nextSeasonCup();
    if (engine::Text* t = nextCupTxt.get()) t->gameObject()->setActive(nextCup != 0);
    if (nextCup != 0) setText(nextCupTxt, LM::getText("willJoin", {cupName(nextCup)}));
    if (readOnly()) return;
    // The targets belong to next season, so for a club now in the promotion places the heading
    // names the league above, not the present one.
    setText(targetTitleTxt, LM::getText("targets") + " (" + leagueName(nextSeasonLeague(teamID)) + ")");
    setText(signTxt_, LM::getText(teamID == career->myClub ? "renew" : "sign"));
}

void ContractView::fillStatus(const K4ROfferVO* o) {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    show(helpLD, false);
    if (engine::Button* b = negBtn.get()) {
        b->gameObject()->setActive(o != nullptr);
        // One negotiation per offer: the button stays visible but dead once the offer was
        // negotiated or rejected.
        b->setInteractable(o && !o->negotiated && !o->rejected);
    }
    if (engine::Button* b = signBtn.get()) b->gameObject()->setActive(readOnly() || o != nullptr);
    if (readOnly() || !o) {
        show(statusObj, false);
        return;
    }
    const char* status = nullptr;
    // Signed is tested first, so an accepted offer keeps that label even after its rounds have run
    // out. The other two cases apply only to offers that were not accepted.
    if (career->acceptedTeamOffer == teamID)
        status = "signed";
    else if (o->rejected)
        status = "closed";
    else if (isExpired(*o, career->playedTotalLeagueMatchs))
        status = "expired";
    show(statusObj, status != nullptr);
    // A status replaces the buttons: an offer that is signed, closed or expired leaves nothing to
    // choose.
    show(btnsObj, status == nullptr);
    if (!status) {
        // Only matters while another club's offer is accepted; this club being the accepted one
        // was already handled as signed.
        show(helpLD, o->helpLD && career->acceptedTeamOffer != 0);
        return;
    }
    setText(statusTxt_, LM::getText(status));
    // The string_view makes this compare characters; two plain const char pointers would compare
    // addresses.
    if (status != std::string_view("signed"))
        if (engine::Image* img = statusImage_.get()) img->color = CLOSED_COLOR;
}

void ContractView::onChoose() {
    if (const K4ROfferVO* o = readOnly() ? nullptr : offer()) onSign(*o);
}

void ContractView::onSign(const K4ROfferVO& o) {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career || readOnly() || career->acceptedTeamOffer == o.teamID) return;
    // fillStatus hides the buttons in these cases too, but only as of the last refresh, so the
    // state is tested again before anything is signed.
    if (o.rejected || isExpired(o, career->playedTotalLeagueMatchs)) return;
    // Copied because the dialogs below answer later, when the reference to the offer may no longer
    // be valid.
    const int club = o.teamID;
    // Signing costs nothing here if no offer is accepted yet or if this one has helpLD set.
    // Otherwise the accepted contract has to be broken first, and breakAndSign charges for it.
    if (career->acceptedTeamOffer == 0 || o.helpLD) {
        if (OfferUtil::isLastContract()) {
            sign(club);
            return;
        }
        // This question quotes the damages of the club being signed, while the one further down
        // quotes those of the club being left.
        const std::string ask =
            LM::getText("signAlert", {clubName(club), OfferUtil::getLiquidatedDamages(club)});
        Alert::create(ask, whileAlive(this, [club](ContractView& self) { self.sign(club); }), nullptr, true);
        return;
    }
    const std::string ask =
        LM::getText("breakContract", {OfferUtil::getLiquidatedDamages(career->acceptedTeamOffer)});
    Alert::create(ask, whileAlive(this, [club](ContractView& self) { self.breakAndSign(club); }), nullptr,
                  true);
}

void ContractView::breakAndSign(int club) {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career || career->acceptedTeamOffer == 0) return;
    // Worked out again when the player confirms, from the club accepted at that moment. It must be
    // read before sign overwrites acceptedTeamOffer.
    const int sum = OfferUtil::getLiquidatedDamages(career->acceptedTeamOffer);
    // Having exactly the sum is enough: 300 coins cover damages of 300, while 299 give the hint
    // and leave the contract as it was.
    if (career->coin < sum) {
        GameHint::create(LM::getText("noMoney"), NO_MONEY_COLOR);
        return;
    }
    // Taken before sign, whose save then holds both the lower balance and the new club.
    K4RCoinUtil::updateCoin(-sum, false);
    sign(club);
}

void ContractView::sign(int club) {
    K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    career->acceptedTeamOffer = club;
    K4RGlobalCookie::saveCurrentLeague();
    // Listeners are told after the save, and only if a session exists, so signing does not depend
    // on one.
    if (K4RGlobalSession::hasInstance()) K4RGlobalSession::instance()->onOfferChange.invoke();
    refreshView();
    // The screen stays open: the callback is kept for a later cancel.
    if (callBack) {
        // Called through a copy, because the callback may destroy this view or clear callBack,
        // which would otherwise destroy the function while it runs.
        std::function<void(bool)> cb = callBack;
        cb(true);
    }
    Achievements::checkSign();
}

void ContractView::onNegotiate() {
    const K4ROfferVO* o = readOnly() ? nullptr : offer();
    if (!o || o->negotiated || o->rejected) return;
    // The last contract cannot be put at risk: the player gets a notice instead of the question,
    // and no negotiation opens.
    if (OfferUtil::isLastContract()) {
        Alert::create(LM::getText("lastOffer"), nullptr, nullptr, false);
        return;
    }
    Alert::create(LM::getText("negotiateAlert"),
                  whileAlive(this, [](ContractView& self) { self.openNegotiation(); }), nullptr, true);
}

void ContractView::openNegotiation() {
    const K4ROfferVO* o = offer();
    // The offer is fetched and tested again, since time passed between the question and its
    // answer.
    if (!o || o->negotiated || o->rejected) return;
    NegotiateView::create(*o, whileAlive(this, [](ContractView& self) { self.afterNegotiation(); }));
}

void ContractView::afterNegotiation() {
    // The texts must show the new figures before they pulse. A rejected offer is redrawn as closed
    // and gets no pulse.
    refreshView();
    const K4ROfferVO* o = offer();
    if (!o || o->rejected) return;
    if (o->extraSalary > 0) pulse(slaryTxt);
    if (o->extraAwardCoins > 0) pulse(awardCoinTxt);
    if (o->extraAwardStarPoints > 0) pulse(awardStarPointsTxt);
}

void ContractView::pulse(const engine::Ref<engine::Text>& text) const {
    engine::Text* t = text.get();
    if (!t) return;
    engine::Transform* tr = t->transform();
    // Waits 0.1 s, grows the text to 1.5 times its size in 0.45 s and shrinks it back in another
    // 0.45 s, about one second in all. The second step goes through a Ref because the text may be
    // gone by then.
    engine::Tween::scale(tr, engine::Vector3{PULSE_SCALE, PULSE_SCALE, 1}, PULSE_TIME)
        ->setDelay(PULSE_DELAY)
        ->onComplete([back = engine::Ref<engine::Transform>(tr)] {
            if (engine::Transform* b = back.get())
                engine::Tween::scale(b, engine::Vector3{1, 1, 1}, PULSE_TIME);
        });
}

void ContractView::onCancel() {
    if (gameObject()->isDestroyPending()) return;
    // Has to run before the view is destroyed, because onDestroy clears the callback. The test
    // above keeps a second click from answering again.
    callOnce(callBack, false);
    world().destroy(gameObject());
}

// Unlike onCancel, this gives the callback no answer; it only removes the screen.
void ContractView::onClose() {
    if (!gameObject()->isDestroyPending()) world().destroy(gameObject());
}

void ContractView::onDestroy() {
    callBack = nullptr;
}
