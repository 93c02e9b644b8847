/*
 * Prepares a match and starts it. create keeps a copy of the event or free-kick data, or neither
 * for a league match, and the kind, fixture and fee all follow from that. refreshView builds the
 * item cells, and refreshLeagueMatch works out the chances and goals from the chosen ones. onKick
 * checks that the match can start, takes the fee and the energy and fixes the items; startMatch
 * follows after a delay, consumes the items, saves and hands the match over.
 */
#include "ui/match/PrepareMatchView.h"

#include "career/K4RCoinUtil.h"
#include "career/K4REnergyControler.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RItemUtil.h"
#include "career/K4RLeagueMatch.h"
#include "career/config/ItemConfProxy.h"
#include "core/DelayCall.h"
#include "engine/core/Log.h"
#include "levelgen/DifficultyUtil.h"
#include "levelgen/LeagueMatchStart.h"
#include "services/LM.h"
#include "ui/MatchStarts.h"
#include "ui/economy/ChallengeRules.h"
#include "ui/economy/QuickShopView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/StageLoading.h"
#include "ui/match/BoostItemRender.h"
#include "ui/match/ChancesBar.h"
#include "ui/match/ResultStatusBar.h"

using namespace screen_parts;

PrepareMatchView* PrepareMatchView::create(const K4REventMatchVO* eventVO,
                                           const K4RFreeKickMatchVO* freekickVO) {
    // Event and free-kick matches bring their own fixture, so only a league match needs one from
    // the career.
    if (!eventVO && !freekickVO && !K4RGlobalSim::instance().getNextEnableMatch(true)) {
        engine::Log::error("PrepareMatchView: the career has no next match to prepare");
        return nullptr;
    }
    PrepareMatchView* view = open<PrepareMatchView>(LAYOUT);
    if (!view) return nullptr;
    // Copied, so the caller's objects need not outlive this call.
    if (eventVO) view->eventVO_ = *eventVO;
    if (freekickVO) view->freekickVO_ = *freekickVO;
    return view;
}

PrepareMatchKind PrepareMatchView::kind() const {
    // An event comes first if both were given; fixture, fee and startMatch test in the same order
    // and have to stay in step.
    if (eventVO_) return PrepareMatchKind::EVENT;
    return freekickVO_ ? PrepareMatchKind::FREE_KICK : PrepareMatchKind::LEAGUE;
}

bool PrepareMatchView::isForBeginer() const {
    return kind() == PrepareMatchKind::LEAGUE && DifficultyUtil::isForBeginer();
}

std::optional<K4RAgainstVO> PrepareMatchView::fixture() const {
    if (eventVO_) return K4RAgainstVO(*eventVO_);
    if (freekickVO_) return K4RAgainstVO(*freekickVO_);
    // The league fixture is not stored but asked for on each call, so it follows the career's
    // current state.
    return K4RGlobalSim::instance().getNextEnableMatch(true);
}

int PrepareMatchView::fee() const {
    if (eventVO_) return eventVO_->costCoin;
    return freekickVO_ ? freekickVO_->costCoins : 0;
}

void PrepareMatchView::awake() {
    attach<ChancesBar>("Panel/ChancesBar");
    attach<ResultStatusBar>("Panel/ResultStatusBar");
    list_ = transform()->find("Panel/itemPart/list");
    blockClick_ = object(*this, "blockClick");
    gemPart_ = object(*this, "Panel/gemPart");
    itemPart_ = object(*this, "Panel/itemPart");
    chanceTxt_ = part<engine::Text>(*this, "Panel/chanceTxt");
    winDataTxt_ = part<engine::Text>(*this, "Panel/winDataTxt");
    onClick(this, "Panel/kickBtn", &PrepareMatchView::onKick);
    onClick(this, "Panel/closeBtn", &PrepareMatchView::onClose);
    onClick(this, "Panel/chancesHelpBtn", &PrepareMatchView::onChancesHelp);
    onClick(this, "Panel/statusHelpBtn", &PrepareMatchView::onStatusHelp);
}

void PrepareMatchView::start() {
    show(blockClick_, false);
    refreshView();
    // instance() returns null until the screen has started.
    _instance = this;
}

void PrepareMatchView::onDestroy() {
    // A newer screen may have taken the slot already, and its entry must not be cleared.
    if (_instance == this) _instance.reset();
}

void PrepareMatchView::onChancesHelp() {
    Alert::create(LM::getText("chancesDesc"), {}, {}, false);
}

void PrepareMatchView::onStatusHelp() {
    Alert::create(LM::getText("statusDesc"), {}, {}, false);
}

void PrepareMatchView::refreshView() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    PrepareItemFacts facts;
    if (career) facts = {career->season, career->playedTotalLeagueMatchs};
    // Old cells are destroyed before the list is rebuilt, or a second refresh would show each item
    // twice. The test skips cells that are already gone.
    for (engine::Ref<BoostItemRender>& cell : cells_)
        if (cell) engine::destroy(cell->gameObject());
    cells_.clear();
    for (const ItemVO* item : ItemConfProxy::instance().itemList()) {
        if (!item || !prepareOffersItem(*item, kind(), facts, K4RItemUtil::getItemNum(item->id))) continue;
        BoostItemRender* cell = BoostItemRender::create(
            *item, list_.get(),
            whileAlive(this, [](PrepareMatchView& v, const ItemVO& i, bool on) { v.onToggleItem(i, on); }));
        if (cell) cells_.emplace_back(cell);
    }
    // Only a beginner's league match decides on these parts here; for other matches they stay as
    // they were.
    if (isForBeginer()) {
        show(gemPart_, career && career->gem > 0);
        show(itemPart_, !cells_.empty());
    }
    // The cells exist before the chosen items are read.
    invoke(
        "refresh", [this] { refreshLeagueMatch(); }, REFRESH_DELAY);
}

// Returns copies, so the result stays valid after the cells are rebuilt or destroyed.
std::vector<ItemVO> PrepareMatchView::items() const {
    std::vector<ItemVO> chosen;
    for (const engine::Ref<BoostItemRender>& cell : cells_)
        if (cell && cell->isOn()) chosen.push_back(cell->data());
    return chosen;
}

void PrepareMatchView::refreshLeagueMatch() {
    std::optional<K4RAgainstVO> match = fixture();
    if (!match) return;
    // The match in progress, for display; kick-off makes it again with the items used.
    const K4RLeagueMatch& shown = LeagueMatchStart::create(*match, items());
    const WinConData win = shown.winData;
    if (auto* status = gameObject()->getComponentInChildren<ResultStatusBar>()) status->setData(win);
    if (auto* chances = gameObject()->getComponentInChildren<ChancesBar>())
        chances->setData(win.totalChances, 0, 0);
    setText(chanceTxt_, LM::getText("chances") + ": " + std::to_string(win.totalChances));
    // A match without a draw shows one number, the goals to win. Otherwise both appear: 2 to draw
    // and 3 to win read as "2/3".
    setText(winDataTxt_, win.noDraw() ? LM::getText("l_w") + ": " + std::to_string(win.winGolas)
                                      : LM::getText("l_d_w") + ": " + std::to_string(win.drawGolas) + "/" +
                                            std::to_string(win.winGolas));
}

void PrepareMatchView::onToggleItem(const ItemVO& item, bool /*isOn*/) {
    // Toggling another kind of item leaves the shown numbers alone; it still counts at kick-off,
    // where items() is read again.
    if (item.addChance) refreshLeagueMatch();
}

// Each check that can refuse stands before kickedOff_ is set, so after a refusal or a visit to a
// shop the player can tap again.
void PrepareMatchView::onKick() {
    if (kickedOff_) return;
    // Nothing to start (the league and cups are over): nothing is spent.
    if (!fixture()) return;
    // The event list may have been redrawn while this screen was open: a win must never be booked to
    // another match.
    if (eventVO_ && !ChallengeRules::stillListed(*eventVO_)) {
        Alert::create(LM::getText("eventExpire"), nullptr, nullptr, false);
        return;
    }
    switch (kickOffGate(K4REnergyControler::currentEnergy(), K4RCoinUtil::coin(), fee())) {
        case KickOffGate::ENERGY_SHOP:
            QuickShopView::create(ShopViewShowEnum::ENERGY, {});
            return;
        case KickOffGate::COIN_SHOP:
            QuickShopView::create(ShopViewShowEnum::COIN, {});
            return;
        case KickOffGate::GO:
            break;
    }
    // Set before anything is spent: a second tap during the delay must not charge the fee and
    // energy twice.
    kickedOff_ = true;
    show(blockClick_, true);
    // Fixed at the tap, so the items consumed are the same ones the match is started with.
    usedItems_ = items();
    // Loading appears at 0.85 s and the match starts at 1.35 s, which leaves the loading screen
    // half a second. The start is dropped if this view is gone by then; the loading screen does
    // not depend on the view.
    DelayCall::call([] { StageLoading::create(LM::getText("loading"), true); }, KickOffTimes::LOADING);
    DelayCall::call(whileAlive(this, [](PrepareMatchView& v) { v.startMatch(); }), KickOffTimes::START);
    // The fee and the energy are taken now, but the save that carries them comes in startMatch.
    if (fee() > 0) K4RCoinUtil::updateCoin(-fee(), false);
    K4REnergyControler::costAEnergy(false);
}

void PrepareMatchView::startMatch() {
    // Items are consumed before the save below, so that it includes them.
    for (const ItemVO& item : usedItems_)
        K4RItemUtil::comsumeItem(item.id, false);
    // One save carries the fee, the energy and the items.
    K4RGlobalCookie::saveCurrentLeague();
    std::optional<K4RAgainstVO> match = fixture();
    if (!match) return;
    // Same order as kind(). The match is moved from, so it must not be used after this.
    if (eventVO_)
        MatchStarts::startEvent(std::move(*match), usedItems_);
    else if (freekickVO_)
        MatchStarts::startFreeKick(std::move(*match), usedItems_);
    else
        MatchStarts::startLeague(std::move(*match), usedItems_);
}

void PrepareMatchView::onClose() {
    close();
}
