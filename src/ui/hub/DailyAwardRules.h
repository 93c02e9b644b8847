#pragma once
#include <vector>

struct ItemVO;
struct K4RGlobalStatusVO;
class GMTTimer;

// What a daily gift holds. An item id of 0 is no item: the table had nothing to draw from.
struct DailyGift {
    int coins = 0;
    int itemID = 0;
    int itemNum = 0;
    int gems = 0;

    bool operator==(const DailyGift&) const = default;
};

struct DailyAwardRules {
    static constexpr double DAY_SECONDS = 86400;
    // The bonuses of the third and seventh claim; from the seventh on there is no day strip.
    static constexpr int THIRD_CLAIM_COINS = 300;
    static constexpr int SEVENTH_CLAIM_GEMS = 30;
    static constexpr int STRIP_DAYS = 7;
    // The stand-ins for items a new career should not be given yet.
    static constexpr int EARLY_ITEM = 1;
    static constexpr int EARLY_ITEM_LATER = 8;

    // On the career's uniform source; items are the table in its order, career may be null.
    static DailyGift draw(const std::vector<const ItemVO*>& items, const K4RGlobalStatusVO* career);
    // The server clock is ready and a day of its time has passed since the last claim.
    static bool due(const GMTTimer* clock, double dailyAwardTime);
    // The claim bonuses by loginDays after the claim is counted.
    static int bonusCoins(int loginDays) { return loginDays == 3 ? THIRD_CLAIM_COINS : 0; }
    static int bonusGems(int loginDays) { return loginDays == 7 ? SEVENTH_CLAIM_GEMS : 0; }
};
