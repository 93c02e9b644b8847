/*
 * Fills the list of coin packs when instance() finds the slot empty.
 */
#include "career/config/CoinConfProxy.h"

#include "career/config/ConfReader.h"

std::unique_ptr<CoinConfProxy>& CoinConfProxy::slot() {
    static std::unique_ptr<CoinConfProxy> proxy;
    return proxy;
}

CoinConfProxy& CoinConfProxy::instance() {
    // The constructor is private, so std::make_unique could not call it.
    if (!slot()) slot().reset(new CoinConfProxy());
    return *slot();
}

// Destroys the object, so references from instance() or coinList() must not be kept across this
// call.
void CoinConfProxy::reset() {
    slot().reset();
}

CoinConfProxy::CoinConfProxy() {
    ConfTable table("conf/coins", "Coins>0>Coin");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ConfRow row = table.row(i);
        CoinVO& vo = list_.emplace_back();
        vo.id = row.getInt("id");
        vo.productID = row.getText("productID");
        vo.coins = row.getInt("coins");
    }
}
