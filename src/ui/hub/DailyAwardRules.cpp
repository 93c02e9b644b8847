/*
 * Draws the contents of a gift and decides whether a day's claim is due. An item is picked from
 * the usable part of the table, may be swapped early in a career, and only then gets its count.
 */
#include "ui/hub/DailyAwardRules.h"

#include <array>

#include "career/CareerRandom.h"
#include "career/GMTTimer.h"
#include "career/K4RGlobalStatusVO.h"
#include "career/config/ItemVO.h"

namespace {

bool tooStrongEarly(const ItemVO& item) {
    return item.freeRevive || item.addTransPoint || item.penalty;
}

const ItemVO* drawItem(const std::vector<const ItemVO*>& items) {
    std::vector<const ItemVO*> open;
    for (const ItemVO* item : items)
        if (item && !item->deprecated) open.push_back(item);
    // An empty list must not reach the index draw below.
    if (open.empty()) return nullptr;
    return open[CareerRandom::index(open.size())];
}

const ItemVO* byID(const std::vector<const ItemVO*>& items, int id) {
    for (const ItemVO* item : items)
        if (item && item->id == id) return item;
    return nullptr;
}

}  // namespace

DailyGift DailyAwardRules::draw(const std::vector<const ItemVO*>& items, const K4RGlobalStatusVO* career) {
    static constexpr std::array<int, 3> kCoins = {30, 40, 50};
    DailyGift gift;
    gift.coins = kCoins[CareerRandom::index(kCoins.size())];
    const ItemVO* item = drawItem(items);
    if (item) {
        gift.itemID = item->id;
        if (career && career->season <= 0 && career->round <= 10) {
            // Drawn even when the item turns out to be kept. Up to round 3 the replacement is 8
            // whatever r is; in rounds 4 to 10 it is 1 for r below 0.5, else 8.
            const float r = CareerRandom::value();
            const int replacement = career->round > 3 && r < 0.5f ? EARLY_ITEM : EARLY_ITEM_LATER;
            if (tooStrongEarly(*item)) gift.itemID = replacement;
        }
        // Looked up by the final id, so after a swap the replacement's price decides the count.
        const ItemVO* given = byID(items, gift.itemID);
        gift.itemNum = CareerRandom::whole(2, 3);
        if (given && given->price >= 100) gift.itemNum = 1;
    }
    gift.gems = CareerRandom::whole(2, 3);
    return gift;
}

bool DailyAwardRules::due(const GMTTimer* clock, double dailyAwardTime) {
    // The limit is inclusive: 86400 seconds after the stamp is due, 86399 is not.
    return clock && clock->isReady() && clock->nowServerSeconds() - dailyAwardTime >= DAY_SECONDS;
}
