/*
 * Queues purchases and settles them in a later frame. buy() stamps each order with a fresh id and
 * the current frame, update() takes out the orders that are due, and deliver() reads the outcome
 * setting and pays the career. The ids in _paid keep an order from being paid twice.
 */
#include "ui/economy/PurchaseStandIn.h"

#include <algorithm>
#include <string>

#include "career/K4RCoinUtil.h"
#include "career/K4RGemUtil.h"
#include "career/K4RGlobalCookie.h"
#include "engine/core/Log.h"
#include "platform/SettingsStore.h"
#include "services/AM.h"
#include "services/SoundManager.h"

void PurchaseStandIn::buy(const ShopPack& pack) {
    PurchaseStandIn* store = create(OBJECT_NAME);
    if (!store) return;
    store->_pending.push_back({store->_nextId++, pack, store->world().timeState().frameCount});
    engine::Log::debug("store: buying " + pack.productID);
}

void PurchaseStandIn::update() {
    const std::int64_t now = world().timeState().frameCount;
    // Due orders are copied out first and delivered after the erase, so a delivery that starts
    // another purchase can append to _pending without disturbing the pass over it.
    std::vector<Order> due;
    std::erase_if(_pending, [&](const Order& o) {
        // An order from the current frame stays queued: bought in frame 100, it is delivered at
        // the first update of frame 101 or later.
        if (o.frame >= now) return false;
        due.push_back(o);
        return true;
    });
    for (const Order& o : due)
        deliver(o);
}

void PurchaseStandIn::deliver(const Order& order) {
    const std::string outcome = platform::SettingsStore::shared().getString(OUTCOME_SETTING, "purchase");
    engine::Log::debug("store: " + order.pack.productID + " " + outcome);
    if (outcome != "purchase") return;
    if (std::find(_paid.begin(), _paid.end(), order.id) != _paid.end()) return;
    if (!K4RGlobalCookie::currentLeagueData()) {
        engine::Log::error("store: no career to pay " + order.pack.productID + " into");
        return;
    }
    // Noted only once a career is there to receive the pack.
    _paid.push_back(order.id);
    if (order.pack.kind == ShopPack::Kind::COIN)
        K4RCoinUtil::updateCoin(order.pack.amount, false);
    else
        K4RGemUtil::updateGem(order.pack.amount, false);
    K4RGlobalCookie::saveCurrentLeague();
    SoundManager::playSound(SoundManager::pruchaseSuccess, 0, 0.6f, 1);
    AM::instance().logEvent("purchase_" + order.pack.productID);
}
