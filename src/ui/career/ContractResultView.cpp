/*
 * Judges a season against the contract's league and cup targets, shows the outcome, and pays the
 * award when the player continues. refreshView works out the result and keeps the sums in the
 * view; onContinue adds those sums to the player's coins and star points and saves the career. The
 * continue callback runs from onDestroy, so the flow moves on only after the view's object is
 * destroyed.
 */
#include "ui/career/ContractResultView.h"

#include "career/K4RCoinUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RStarPointsUtil.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "engine/ui/Toggle.h"
#include "services/AM.h"
#include "services/LM.h"
#include "ui/career/FirstContractView.h"
#include "ui/career/SeasonResultRules.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

namespace {

constexpr engine::Color DONE{0, 1, 0, 1};
constexpr engine::Color UNDONE{1, 0, 0, 1};

// Sets the mark without notifying, so showing a result does not set off the toggle's change
// handlers.
void check(const engine::Ref<engine::Toggle>& t, bool on) {
    if (engine::Toggle* x = t.get()) x->setIsOnWithoutNotify(on);
}

}  // namespace

ContractResultView* ContractResultView::create(std::function<void()> onContinueCB) {
    auto* view = HubLayouts::create<ContractResultView>(LAYOUT);
    if (view) view->onContinueCB = std::move(onContinueCB);
    return view;
}

void ContractResultView::awake() {
    leagueOrderTxt = part<engine::Text>(*this, "Panel/leaguePart/target");
    leagueToggle = part<engine::Toggle>(*this, "Panel/leaguePart/check");
    cupPart = object(*this, "Panel/cupPart");
    cupOrderTxt = part<engine::Text>(*this, "Panel/cupPart/target");
    cupToggle = part<engine::Toggle>(*this, "Panel/cupPart/check");
    resTxt = part<engine::Text>(*this, "Panel/res");
    awardPart = object(*this, "Panel/award");
    coinsTxt = part<engine::Text>(*this, "Panel/award/coins");
    starPointsTxt = part<engine::Text>(*this, "Panel/award/starPoints");
    onClick(this, "Panel/continueBtn", &ContractResultView::onContinue);
}

void ContractResultView::start() {
    refreshView();
}

void ContractResultView::refreshView() {
    K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // Without a career or a contract there is nothing to judge: the layout's texts stay and no
    // result is recorded.
    if (!career || !career->contract) return;
    const K4RContractVO& contract = *career->contract;
    setText(leagueOrderTxt, FirstContractView::teamOrderText(contract.teamOrder));
    const bool leagueMet =
        season_result::leagueTargetMet(contract.teamOrder, K4RUtil::getLeagueTeamOrder(career->myClub),
                                       K4RUtil::isInDegrade(career->myClub, career->leagueIndex));
    check(leagueToggle, leagueMet);

    // Starts as met, so a contract without a cup target is not failed for the cup.
    bool cupMet = true;
    // A cup target needs both a positive order in the contract and a cup entry in the career;
    // otherwise the cup part is hidden.
    const bool cupTarget = contract.cupOrder > 0 && career->leagueCupStatus.has_value();
    show(cupPart, cupTarget);
    if (cupTarget) {
        const K4RCupVO* cup = K4RCupConfProxy::instance().getCupVO(career->leagueCupStatus->cupID);
        setText(cupOrderTxt, LM::getText(contract.cupOrder == 1 ? "c_cupOrder1" : "c_cupOrder",
                                         {cup ? cup->name : "", LM::getOrderStr(contract.cupOrder, false)}));
        // A smaller order is a better result: with a target of 4, reaching 2 meets it (4 >= 2) and
        // 8 does not.
        cupMet = contract.cupOrder >= K4RUtil::getCupOrder(&*career->leagueCupStatus);
    }
    check(cupToggle, cupMet);

    const season_result::ContractAward award = season_result::contractAward(contract, leagueMet, cupMet);
    // Kept in the view because onContinue pays these values without working them out again.
    allDone = award.allDone;
    awardCoins = award.coins;
    awardStarPoints = award.starPoints;
    if (engine::Text* res = resTxt.get()) {
        // Both targets missed keeps the text as it stands; the other outcomes read in capitals.
        const std::string text = LM::getText(allDone ? "allContractDone" : "allContractUnDone");
        // With the league target met and the cup missed, allDone is false and anyDone true: the
        // "undone" text appears in capitals and in red.
        res->setText(award.anyDone ? LM::toUpper(text) : text);
        res->color = allDone ? DONE : UNDONE;
    }
    setText(coinsTxt, std::to_string(awardCoins));
    setText(starPointsTxt, std::to_string(awardStarPoints));
    // Changes the career in memory only; this view saves it in onContinue.
    career->isContractDone = allDone;
    AM::instance().logEvent("contract_result", allDone);
}

void ContractResultView::onContinue() {
    // A second press before the object is gone must not pay the award again.
    if (continued_) return;
    continued_ = true;
    if (K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData()) {
        // The shown mark and both payments come before the save, so the saved career already
        // counts this result as shown.
        career->shownContractResult = true;
        K4RCoinUtil::updateCoin(awardCoins, false);
        K4RStarPointsUtil::updateStarPoint(awardStarPoints, false);
        K4RGlobalCookie::saveCurrentLeague();
    }
    // The continue callback runs from the destruction, after the save.
    world().destroy(gameObject());
}

void ContractResultView::onDestroy() {
    // Runs however the object comes to be destroyed, so the callback may come without a payment if
    // the button was not what ended the view.
    callOnce(onContinueCB);
}
