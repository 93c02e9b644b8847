/*
 * Shows the final placing in a cup, pays its award and leads on to the level screen. refreshView
 * reads the career's cup status and stores the placing and award, which onContinue and onShare
 * then use, so it has to run before either of them. Continue pays, marks the result shown and
 * saves, then opens the level screen after a short delay. That screen's callback destroys this
 * view, and only the destruction calls onContinueCB, so the owner moves on once both screens are
 * done.
 */
#include "ui/career/CupResultView.h"

#include <string>

#include "career/K4RCoinUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RStarPointsUtil.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/DelayCall.h"
#include "engine/ui/Canvas.h"
#include "meta/Achievements.h"
#include "services/AM.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/career/SeasonResultRules.h"
#include "ui/career/SeasonResultShare.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"
#include "ui/match/PlayerLevelView.h"

using namespace screen_parts;

namespace {

const K4RCupVO* cupVO(int cupID) {
    return K4RCupConfProxy::instance().getCupVO(cupID);
}

}  // namespace

CupResultView* CupResultView::create(std::function<void()> onContinueCB, int cupID) {
    auto* view = HubLayouts::create<CupResultView>(LAYOUT);
    if (!view) return nullptr;
    view->cupID = cupID;
    view->onContinueCB = std::move(onContinueCB);
    return view;
}

int CupResultView::getCoins(int cupID, int order) {
    const K4RCupVO* cup = cupVO(cupID);
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!cup || !career) return 0;
    // The coins depend on the level of the league the career is in now, not just on the cup and
    // the placing.
    return season_result::cupCoins(*cup, season_result::leagueLevel(career->leagueIndex), order);
}

int CupResultView::getStarPoitns(int cupID, int order) {
    // Derived from the coin award, so a change to the coin rules moves the star points as well.
    return season_result::cupStarPoints(getCoins(cupID, order));
}

void CupResultView::awake() {
    coinsTxt = part<engine::Text>(*this, "Panel/award/coins");
    starPointsTxt = part<engine::Text>(*this, "Panel/award/starPoints");
    championObj = object(*this, "Panel/champion");
    normalObj = object(*this, "Panel/normal");
    cupTxt = part<engine::Text>(*this, "Panel/cup");
    orderTxt = part<engine::Text>(*this, "Panel/order");
    continueBtn = onClick(this, "Panel/continueBtn", &CupResultView::onContinue);
    shareBtn = onClick(this, "Panel/shareBtn", &CupResultView::onShare);
}

void CupResultView::start() {
    refreshView();
}

bool CupResultView::isNational() const {
    const K4RCupVO* cup = cupVO(cupID);
    return cup && cup->isNationalMatch;
}

void CupResultView::refreshView() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    // Binds to the career's own field without copying it. The national and the club cup keep
    // separate statuses, and cupID decides which one is read.
    const std::optional<K4RCupStatus>& state =
        isNational() ? career->nationalCupStatus : career->leagueCupStatus;
    // An empty status is passed on as null, so getCupOrder also decides the placing when the
    // career holds no such cup.
    order_ = K4RUtil::getCupOrder(state ? &*state : nullptr);
    setText(orderTxt, LM::toUpper(K4RUtil::getCupOrderName(order_)));
    const K4RCupVO* cup = cupVO(cupID);
    setText(cupTxt, cup ? cup->name : "");
    awardCoins = getCoins(cupID, order_);
    awardStarPoints = getStarPoitns(cupID, order_);
    setText(coinsTxt, std::to_string(awardCoins));
    setText(starPointsTxt, std::to_string(awardStarPoints));
    // The event carries the cup in the status, or the view's own cupID without one. Another
    // refreshView would log the event and play the sound again.
    AM::instance().logEvent("cup_result_" + std::to_string(state ? state->cupID : cupID), order_);
    const bool champion = order_ == 1;
    show(championObj, champion);
    show(normalObj, !champion);
    if (champion)
        SoundManager::playSound(SoundManager::cheerSound2, CHEER_DELAY, 0.7f, 1);
    else
        SoundManager::playSound(SoundManager::openClickSound, 0, 1, 1);
}

void CupResultView::onContinue() {
    if (continued_) return;
    // Set before paying, so a second click during the delay cannot pay the award again.
    continued_ = true;
    if (K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData()) {
        (isNational() ? career->shownNationCupResult : career->shownLeagueCupResult) = true;
        K4RCoinUtil::updateCoin(awardCoins, false);
        K4RStarPointsUtil::updateStarPoint(awardStarPoints, false);
        K4RGlobalCookie::saveCurrentLeague();
    }
    // The screen stays up for another 0.85 s before the level view opens, so both buttons are
    // switched off for that time.
    setInteractable(continueBtn, false);
    setInteractable(shareBtn, false);
    std::function<void()> next = whileAlive(this, [](CupResultView& self) { self.openLevelView(); });
    DelayCall::call(std::move(next), LEVEL_DELAY);
    Achievements::checkCupResult(cupID);
}

void CupResultView::openLevelView() {
    // Hidden, not destroyed: destroying the view here would call onContinueCB while the level
    // screen is still open.
    if (auto* canvas = gameObject()->getComponent<engine::Canvas>()) canvas->setEnabled(false);
    PlayerLevelView::create(awardStarPoints, false, whileAlive(this, [](CupResultView& self) {
                                if (!self.gameObject()->isDestroyPending())
                                    self.world().destroy(self.gameObject());
                            }));
}

void CupResultView::onShare() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    const K4RCupVO* cup = cupVO(cupID);
    if (!career || !cup) return;
    // Stays empty if the nation or club has no record; the result is still shared. Only a missing
    // career or cup stops it.
    std::string team;
    if (isNational()) {
        const K4RNationVO* nation = K4RNationConfProxy::instance().getNationByID(career->myNationalTeam);
        team = nation ? nation->name : "";
    } else if (const K4RTeamVO* club = K4RTeamsConfigProxy::instance().getTeamVOByID(career->myClub)) {
        team = club->name;
    }
    shareSeasonResult(order_ == 1, team, cup->name, shareTex);
}

void CupResultView::onDestroy() {
    // Runs however the view is removed, so the owner is told even if Continue was not pressed.
    callOnce(onContinueCB);
}
