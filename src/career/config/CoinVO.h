#pragma once
#include <string>
#include <string_view>

// A coin pack of the shop.
struct CoinVO {
    int id = 0;
    std::string productID;  // the store's product identifier
    int coins = 0;

    // `coinText` is the language text "coin".
    std::string name(std::string_view coinText) const {
        return std::string(coinText) + " " + std::to_string(coins);
    }
};
