/*
 * Runs a progress bar, then settles one negotiation and shows the good or the bad panel. start
 * launches suspense, which ends in drawOutcome; that finds the career's own offer by team, draws
 * and applies the outcome, copies the result into offerVO and saves. onClose is refused until
 * drawn_ is set; then it runs the callback, notifies the listeners of onOfferChange and destroys
 * the view.
 */
#include "ui/career/NegotiateView.h"

#include "career/K4RContractGenerator.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/TalentsUtil.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "meta/Achievements.h"
#include "meta/GPlay.h"
#include "services/SoundManager.h"
#include "ui/career/NegotiateRules.h"
#include "ui/framework/MyProgressBar.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

namespace {

// The result points into the career's offerList itself, so what drawOutcome writes through it is
// what the save stores. It is null without a career or an offer from that club.
K4ROfferVO* careerOffer(int teamID) {
    K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return nullptr;
    for (K4ROfferVO& o : career->offerList)
        if (o.teamID == teamID) return &o;
    return nullptr;
}

}  // namespace

NegotiateView* NegotiateView::create(const K4ROfferVO& offer, std::function<void()> callBack) {
    auto* view = HubLayouts::create<NegotiateView>(LAYOUT);
    if (!view) return nullptr;
    view->offerVO = offer;
    view->callBack = std::move(callBack);
    return view;
}

void NegotiateView::awake() {
    goodView = object(*this, "Panel/goodView");
    badView = object(*this, "Panel/badView");
    loadingView = object(*this, "Panel/loadingView");
    bar_ = part<MyProgressBar>(*this, "Panel/loadingView/progress");
    onClick(this, "Panel/goodView/closeBtn", &NegotiateView::onClose);
    onClick(this, "Panel/badView/closeBtn", &NegotiateView::onClose);
}

void NegotiateView::start() {
    show(goodView, false);
    show(badView, false);
    show(loadingView, true);
    startRoutine(suspense());
}

engine::Routine NegotiateView::suspense() {
    const float begin = engine::Time::time();
    for (;;) {
        // Progress is the share of SUSPENSE that has passed: 1.5 s of 3 gives 0.5. A late frame
        // can push it above 1, and the bar gets that value before the loop ends.
        const float progress = (engine::Time::time() - begin) / SUSPENSE;
        if (MyProgressBar* bar = bar_.get()) bar->setProgressNow(progress);
        if (progress >= 1) break;
        co_await engine::nextFrame();
    }
    show(loadingView, false);
    drawOutcome();
}

void NegotiateView::drawOutcome() {
    K4ROfferVO* offer = careerOffer(offerVO.teamID);
    // An offer already negotiated (another screen drew it first) is not drawn again.
    if (drawn_ || !offer || offer->negotiated) {
        // Set on this path too, or onClose would keep refusing and the player could not leave the
        // screen.
        drawn_ = true;
        if (offer) offerVO = *offer;
        show(offer && offer->rejected ? badView : goodView, true);
        return;
    }
    drawn_ = true;
    const K4RContractVO base = K4RContractGenerator().generate(offerVO.teamID, false);
    const negotiation::Outcome outcome = negotiation::draw(
        base, TalentsUtil::isObtained(TalentsID::NEIGOTIATE_EXPERT), engine::Random::source());
    negotiation::apply(outcome, *offer);
    offerVO = *offer;
    K4RGlobalCookie::saveCurrentLeague();
    if (outcome.rejected) {
        show(badView, true);
        SoundManager::playSound(SoundManager::tutoMissSound, 0, 1, 1);
        return;
    }
    show(goodView, true);
    SoundManager::playSound(SoundManager::tutoGoalSound, 0, 1, 1);
    // Reached just by an improvement drawn here: a refusal and an offer negotiated earlier have
    // both returned before this.
    if (GPlay* games = GPlay::instance()) games->unlockAchivement(Achievements::FIRST_NEG);
}

void NegotiateView::onClose() {
    if (!drawn_ || gameObject()->isDestroyPending()) return;
    K4RGlobalCookie::saveCurrentLeague();
    callOnce(callBack);
    if (K4RGlobalSession::hasInstance()) K4RGlobalSession::instance()->onOfferChange.invoke();
    world().destroy(gameObject());
}

// If the view is destroyed without onClose, the callback is dropped and does not run.
void NegotiateView::onDestroy() {
    callBack = nullptr;
}
