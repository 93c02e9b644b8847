#pragma once
#include <string>
#include <vector>

// A pack of coins or gems of the shop, as its cell and the purchase stand-in see it.
struct ShopPack {
    enum class Kind { COIN, GEM };
    Kind kind = Kind::COIN;
    int id = 0;
    std::string productID;
    int amount = 0;  // what the pack pays

    // The packs of "conf/coins" and "conf/gems", in file order.
    static std::vector<ShopPack> coinPacks();
    static std::vector<ShopPack> gemPacks();
};
