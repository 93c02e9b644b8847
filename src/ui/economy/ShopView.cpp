/*
 * Fills the shop's item, coin and gem lists from the configuration. create() stores topDex,
 * start() uses it once to order the parts, and refreshView() then gives each list its data. Items
 * are passed on as configured, while coins and gems are first turned into ShopPack values.
 */
#include "ui/economy/ShopView.h"

#include "career/config/CoinConfProxy.h"
#include "career/config/GemConfProxy.h"
#include "career/config/ItemConfProxy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/economy/EconomyLayouts.h"
#include "ui/economy/PackRender.h"
#include "ui/framework/ListData.h"
#include "ui/framework/SimpleVList.h"

namespace {

SimpleVList* listIn(engine::GameObject* part) {
    // The search includes inactive children, so a list is found even in a part that is switched
    // off. A missing part gives null, and refreshView() skips it.
    return part ? part->getComponentInChildren<SimpleVList>(true) : nullptr;
}

}  // namespace

ShopView* ShopView::create(int topDex) {
    ShopView* view = EconomyLayouts::create<ShopView>(LAYOUT);
    if (view) view->topDex = topDex;
    return view;
}

void ShopView::start() {
    if (engine::GameObject* items = itemPart.get(); items && topDex == 1)
        items->transform()->setAsFirstSibling();
    refreshView();
}

void ShopView::refreshView() {
    if (SimpleVList* items = listIn(itemPart.get())) {
        items->setDataProvider(DataProviderUtil::make(ItemConfProxy::instance().itemList()));
    }
    if (SimpleVList* coins = listIn(coinPart.get()))
        coins->setDataProvider(DataProviderUtil::make(ShopPack::coinPacks()));
    if (SimpleVList* gems = listIn(gemPart.get()))
        gems->setDataProvider(DataProviderUtil::make(ShopPack::gemPacks()));
}
