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
#include "ui/economy/QuickShopView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/StageLoading.h"
#include "ui/match/BoostItemRender.h"
#include "ui/match/ChancesBar.h"
#include "ui/match/ResultStatusBar.h"

namespace {

constexpr const char* LIST = "Panel/itemPart/list";

}  // namespace

PrepareMatchView* PrepareMatchView::create(const K4REventMatchVO* eventVO,
                                           const K4RFreeKickMatchVO* freekickVO) {
    if (!eventVO && !freekickVO && !K4RGlobalSim::instance().getNextEnableMatch(true)) {
        engine::Log::error("PrepareMatchView: the career has no next match to prepare");
        return nullptr;
    }
    PrepareMatchView* view = open<PrepareMatchView>(LAYOUT);
    if (!view) return nullptr;
    if (eventVO) view->eventVO_ = *eventVO;
    if (freekickVO) view->freekickVO_ = *freekickVO;
    return view;
}

PrepareMatchKind PrepareMatchView::kind() const {
    if (eventVO_) return PrepareMatchKind::EVENT;
    return freekickVO_ ? PrepareMatchKind::FREE_KICK : PrepareMatchKind::LEAGUE;
}

bool PrepareMatchView::isForBeginer() const {
    return kind() == PrepareMatchKind::LEAGUE && DifficultyUtil::isForBeginer();
}

std::optional<K4RAgainstVO> PrepareMatchView::fixture() const {
    if (eventVO_) return K4RAgainstVO(*eventVO_);
    if (freekickVO_) return K4RAgainstVO(*freekickVO_);
    return K4RGlobalSim::instance().getNextEnableMatch(true);
}

int PrepareMatchView::fee() const {
    if (eventVO_) return eventVO_->costCoin;
    return freekickVO_ ? freekickVO_->costCoins : 0;
}

void PrepareMatchView::awake() {
    attach<ChancesBar>("Panel/ChancesBar");
    attach<ResultStatusBar>("Panel/ResultStatusBar");
    onClick("Panel/kickBtn", [this] { onKick(); });
    onClick("Panel/closeBtn", [this] { onClose(); });
    onClick("Panel/chancesHelpBtn", [] { Alert::create(LM::getText("chancesDesc"), {}, {}, false); });
    onClick("Panel/statusHelpBtn", [] { Alert::create(LM::getText("statusDesc"), {}, {}, false); });
}

void PrepareMatchView::start() {
    show("blockClick", false);
    refreshView();
    _instance = this;
}

void PrepareMatchView::onScreenDestroy() {
    if (_instance == this) _instance.reset();
}

void PrepareMatchView::refreshView() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    PrepareItemFacts facts;
    if (career) facts = {career->season, career->playedTotalLeagueMatchs};
    engine::Transform* list = transform()->find(LIST);
    for (engine::Ref<BoostItemRender>& cell : cells_)
        if (cell) engine::destroy(cell->gameObject());
    cells_.clear();
    engine::Ref<PrepareMatchView> self(this);
    for (const ItemVO* item : ItemConfProxy::instance().itemList()) {
        if (!item || !prepareOffersItem(*item, kind(), facts, K4RItemUtil::getItemNum(item->id))) continue;
        BoostItemRender* cell = BoostItemRender::create(*item, list, [self](const ItemVO& i, bool on) {
            if (self && !self->destroyed()) self->onToggleItem(i, on);
        });
        if (cell) cells_.emplace_back(cell);
    }
    if (isForBeginer()) {
        show("Panel/gemPart", career && career->gem > 0);
        show("Panel/itemPart", !cells_.empty());
    }
    // The cells exist before the chosen items are read.
    invoke(
        "refresh", [this] { refreshLeagueMatch(); }, REFRESH_DELAY);
}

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
    setText("Panel/chanceTxt", LM::getText("chances") + ": " + std::to_string(win.totalChances));
    setText("Panel/winDataTxt", win.noDraw() ? LM::getText("l_w") + ": " + std::to_string(win.winGolas)
                                             : LM::getText("l_d_w") + ": " + std::to_string(win.drawGolas) +
                                                   "/" + std::to_string(win.winGolas));
}

void PrepareMatchView::onToggleItem(const ItemVO& item, bool /*isOn*/) {
    if (item.addChance) refreshLeagueMatch();
}

void PrepareMatchView::onKick() {
    if (kickedOff_) return;
    // Nothing to start (the league and cups are over): nothing is spent.
    if (!fixture()) return;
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
    kickedOff_ = true;
    show("blockClick", true);
    usedItems_ = items();
    DelayCall::call([] { StageLoading::create(LM::getText("loading"), true); }, KickOffTimes::LOADING);
    engine::Ref<PrepareMatchView> self(this);
    DelayCall::call(
        [self] {
            if (self && !self->destroyed()) self->startMatch();
        },
        KickOffTimes::START);
    if (fee() > 0) K4RCoinUtil::updateCoin(-fee(), false);
    K4REnergyControler::costAEnergy(false);
}

void PrepareMatchView::startMatch() {
    for (const ItemVO& item : usedItems_)
        K4RItemUtil::comsumeItem(item.id, false);
    // One save carries the fee, the energy and the items.
    K4RGlobalCookie::saveCurrentLeague();
    std::optional<K4RAgainstVO> match = fixture();
    if (!match) return;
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
