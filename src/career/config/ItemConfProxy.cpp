/*
 * Loads the item rows once and serves them by id or as a sorted list. The rows live in a deque,
 * while the id map and the list hold pointers into it. instance() builds the table when the slot
 * is empty; reset() destroys it with its rows, so item pointers must not be kept across a reset.
 */
#include "career/config/ItemConfProxy.h"

#include <algorithm>

#include "career/config/ConfReader.h"
#include "engine/core/Log.h"

std::unique_ptr<ItemConfProxy>& ItemConfProxy::slot() {
    static std::unique_ptr<ItemConfProxy> proxy;
    return proxy;
}

ItemConfProxy& ItemConfProxy::instance() {
    if (!slot()) slot().reset(new ItemConfProxy());
    return *slot();
}

void ItemConfProxy::reset() {
    slot().reset();
}

ItemConfProxy::ItemConfProxy() {
    ConfTable table("conf/items", "Items>0>Item");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ConfRow row = table.row(i);
        // A deque leaves its elements in place when it grows at the end, so the pointers stored
        // below stay valid.
        ItemVO& vo = rows_.emplace_back();
        vo.id = row.getInt("id");
        vo.price = row.getInt("price");
        vo.order = row.getInt("order");
        vo.addChance = row.flag("addChance");
        vo.addPower = row.flag("addPower");
        vo.coinKick = row.flag("coinKick");
        vo.addTransPoint = row.flag("addTransPoint");
        vo.freeRevive = row.flag("freeRevive");
        vo.addTeammate = row.flag("addTeammate");
        vo.penalty = row.flag("penalty");
        vo.aimLine = row.flag("aimLine");
        vo.showRound = row.getInt("showRound");
        vo.deprecated = row.flag("deprecated");
        // For a repeated id the later row wins the lookup, while both rows stay in the list.
        byID_[vo.id] = &vo;
        list_.push_back(&vo);
    }
    // The sort is stable, so items with equal `order` keep their file order.
    std::stable_sort(list_.begin(), list_.end(),
                     [](const ItemVO* a, const ItemVO* b) { return a->order < b->order; });
}

const ItemVO* ItemConfProxy::getItemVOByID(int id) const {
    auto it = byID_.find(id);
    if (it != byID_.end()) return it->second;
    engine::Log::error("no item " + std::to_string(id));
    return nullptr;
}
