#pragma once
#include <string>

#include "services/LM.h"

// A coin pack of the shop.
struct CoinVO {
    int id = 0;
    std::string productID;  // the store's product identifier
    int coins = 0;

    std::string name() const { return LM::getText("coin") + " " + std::to_string(coins); }
};
