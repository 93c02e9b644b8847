/*
 * Sells energy for coins or a rewarded video, with the cell's type choosing the price, the button
 * and the rule that hides it. The state is read again on every click, since energy and coins may
 * have moved since the last redraw. Both coin purchases end in bought, which takes the coins, adds
 * the points, saves and redraws, while the ad pays out later in its callback. The cell follows the
 * session's energy event from start until onDestroy.
 */
#include "ui/economy/EnergyRender.h"

#include <string>

#include "career/K4RCoinUtil.h"
#include "career/K4REnergyControler.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "levelgen/DifficultyUtil.h"
#include "services/AM.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/economy/QuickShopView.h"
#include "ui/economy/RewardedAd.h"
#include "ui/framework/Alert.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/GameHint.h"

namespace {

void show(engine::Button* b, bool on) {
    if (b) b->gameObject()->setActive(on);
}

void setText(engine::Text* t, const std::string& s) {
    if (t) t->setText(s);
}

}  // namespace

// Falls back to difficulty 1, 10 coins a point, when there is no career record or its league is
// not configured. A league of difficulty 4 has no case of its own and costs 4 * 20 = 80.
int EnergyRender::energyPrice() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    const LeagueVO* league =
        record ? K4RLeagueConfProxy::instance().getLeagueVOByIndex(record->leagueIndex) : nullptr;
    return EnergyRules::priceForDifficulty(league ? league->difficulty : 1);
}

void EnergyRender::awake() {
    if (engine::Button* b = buyBtn.get())
        b->onClick.add(whileAlive(this, [](EnergyRender& s) { s.onBuy(); }));
    if (engine::Button* b = adBtn.get()) b->onClick.add(whileAlive(this, [](EnergyRender& s) { s.onAD(); }));
}

void EnergyRender::start() {
    refreshView();
    _energyToken = K4RGlobalSession::instance()->onEnergyChange.add(
        whileAlive(this, [](EnergyRender& s) { s.refreshView(); }));
}

void EnergyRender::onDestroy() {
    // The ad callback reads this flag, so a video that ends after the cell's teardown grants
    // nothing through it.
    _destroyed = true;
    // The session can be gone before the cell at shutdown, so it is asked for only if it still
    // exists.
    if (K4RGlobalSession::hasInstance()) K4RGlobalSession::instance()->onEnergyChange.remove(_energyToken);
}

void EnergyRender::refreshView() {
    ARender::refreshView();
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return;
    const int energy = K4REnergyControler::currentEnergy();
    const int total = K4REnergyControler::TOTAL_ENERGY();
    const int price = energyPrice();
    if (type == BuyEnergyEnum::ONE) setText(priceTxt.get(), std::to_string(price));
    if (type == BuyEnergyEnum::FULL) {
        // With 7 of 10 energy at 15 coins a point, this shows 45 and "+3". onBuyFull works out the
        // same product again at the click.
        const int missing = total - energy;
        setText(priceTxt.get(), std::to_string(price * missing));
        setText(refillTxt.get(), "+" + std::to_string(missing));
    }
    // One answer drives both the button and the hiding rule below, so they can't disagree within a
    // redraw. For the coin cells the ad service isn't asked at all.
    const bool adShown = type == BuyEnergyEnum::ADS && RewardedAd::ready();
    show(adBtn.get(), adShown);
    show(buyBtn.get(), type != BuyEnergyEnum::ADS);
    bool hide = false;
    if (type == BuyEnergyEnum::FULL) hide = !EnergyRules::fullCellShown(energy, total);
    // An ad watched at match 20 keeps the cell hidden through match 26 while energy remains. It
    // may show from match 27, or sooner once energy is 0.
    if (type == BuyEnergyEnum::ADS)
        hide = !EnergyRules::adCellShown(energy, record->energyAdRound, record->playedTotalLeagueMatchs,
                                         adShown);
    // There is no matching setActive(true): a hidden cell stays hidden until something else
    // activates it.
    if (hide) gameObject()->setActive(false);
}

void EnergyRender::onBuy() {
    if (type == BuyEnergyEnum::ONE) onBuyOne();
    if (type == BuyEnergyEnum::FULL) onBuyFull();
}

void EnergyRender::onBuyOne() {
    // The one-point cell isn't hidden at full energy, so a click can arrive with nothing left to
    // fill.
    if (K4REnergyControler::currentEnergy() >= K4REnergyControler::TOTAL_ENERGY()) {
        GameHint::create(LM::getText("energyIsFull"), engine::Color::white);
        return;
    }
    const int price = energyPrice();
    if (K4RCoinUtil::coin() < price) {
        openCoinShop();
        return;
    }
    bought(1, price);
}

void EnergyRender::onBuyFull() {
    const int missing = K4REnergyControler::TOTAL_ENERGY() - K4REnergyControler::currentEnergy();
    // Energy above the total is caught too. A negative count would make a negative cost, which
    // passes the coin check and would pay coins out.
    if (missing <= 0) {
        Alert::create(LM::getText("energyIsFull"), nullptr, nullptr, false);
        return;
    }
    const int cost = missing * energyPrice();
    if (K4RCoinUtil::coin() < cost) {
        openCoinShop();
        return;
    }
    bought(missing, cost);
}

void EnergyRender::bought(int points, int coins) {
    // The save follows both changes, so it can't record the payment without the points. The
    // closing redraw then finds nothing missing after a full refill and hides that cell.
    K4RCoinUtil::updateCoin(-coins, false);
    K4REnergyControler::addEnergy(points, false);
    K4RGlobalCookie::saveCurrentLeague();
    SoundManager::playSound(SoundManager::energy, 0, 1, 1);
    AM::instance().logEvent("buy_energy_" + std::to_string(DifficultyUtil::matchDifficulty()), points);
    refreshView();
}

void EnergyRender::openCoinShop() {
    engine::Canvas* holder = gameObject()->getComponentInParent<engine::Canvas>();
    // The root canvas is switched off, not just the nearest one, so the whole screen around the
    // cell goes dark. The callback holds a Ref because that screen may be destroyed while the shop
    // is open. Without a canvas the shop simply opens.
    engine::Ref<engine::Canvas> canvas = holder ? holder->rootCanvas() : nullptr;
    if (engine::Canvas* c = canvas.get()) c->setEnabled(false);
    QuickShopView::create(ShopViewShowEnum::COIN, [canvas] {
        if (engine::Canvas* c = canvas.get()) c->setEnabled(true);
    });
}

void EnergyRender::onAD() {
    if (K4REnergyControler::currentEnergy() >= K4REnergyControler::TOTAL_ENERGY()) {
        Alert::create(LM::getText("energyIsFull"), nullptr, nullptr, false);
        return;
    }
    if (!RewardedAd::ready()) {
        Alert::create(LM::getText("noAdsForNow"), nullptr, nullptr, false);
        return;
    }
    RewardedAd::show([cell = engine::Ref<EnergyRender>(this)] {
        EnergyRender* self = cell.get();
        if (!self || self->_destroyed) return;
        // Fetched again because the video takes time and the career record may have changed or
        // gone meanwhile.
        K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
        if (!record) return;
        // Restarts the wait that adCellShown measures. It is set before the save so that the wait
        // is stored with the points.
        record->energyAdRound = record->playedTotalLeagueMatchs;
        K4REnergyControler::addEnergy(EnergyRules::AD_ENERGY, false);
        K4RGlobalCookie::saveCurrentLeague();
        self->gameObject()->setActive(false);
        SoundManager::playSound(SoundManager::energy, 0, 1, 1);
    });
}
