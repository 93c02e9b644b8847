/*
 * Turns the configured coin and gem entries into one common pack type, so that cells and purchases
 * needn't tell them apart except by kind. Each call builds a new list.
 */
#include "ui/economy/ShopPack.h"

#include "career/config/CoinConfProxy.h"
#include "career/config/GemConfProxy.h"

std::vector<ShopPack> ShopPack::coinPacks() {
    std::vector<ShopPack> out;
    for (const CoinVO& c : CoinConfProxy::instance().coinList())
        out.push_back({Kind::COIN, c.id, c.productID, c.coins});
    return out;
}

std::vector<ShopPack> ShopPack::gemPacks() {
    std::vector<ShopPack> out;
    for (const GemVO& g : GemConfProxy::instance().gemList())
        out.push_back({Kind::GEM, g.id, g.productID, g.realGems});
    return out;
}
