/*
 * Shows one shop item in a cell and sells it for coins, one piece per tap. refreshView() fills the
 * cell from item(), and onBuy() checks the balance, takes the price, adds the item, saves the
 * career and refreshes the cell so that the owned count follows. Too few coins lead to the coin
 * shop instead.
 */
#include "ui/economy/ItemRender.h"

#include <string>

#include "career/K4RCoinUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RItemUtil.h"
#include "career/config/ItemVO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AM.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/economy/QuickShopView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/Callbacks.h"

void ItemRender::awake() {
    if (engine::Button* b = btn.get()) b->onClick.add(whileAlive(this, [](ItemRender& s) { s.onBuy(); }));
    if (engine::Button* b = descBtn.get())
        b->onClick.add(whileAlive(this, [](ItemRender& s) { s.onDesc(); }));
}

const ItemVO* ItemRender::item() const {
    // The cell's data is itself a pointer, so dataAs gives a pointer to that pointer. The result
    // is null both when the cell has no such data and when the stored pointer is null, and callers
    // check for it.
    const ItemVO* const* vo = dataAs<const ItemVO*>();
    return vo ? *vo : nullptr;
}

void ItemRender::refreshView() {
    ARender::refreshView();
    const ItemVO* vo = item();
    if (!vo) return;
    // A deprecated item hides its whole cell, and the texts and icon are left unfilled.
    if (vo->deprecated) {
        gameObject()->setActive(false);
        return;
    }
    if (engine::Text* t = nameTxt.get()) t->setText(vo->name());
    if (engine::Image* i = icon.get()) i->loadSprite(vo->iconPath());
    if (engine::Text* t = priceTxt.get()) t->setText(std::to_string(vo->price));
    refreshNum();
}

void ItemRender::refreshNum() {
    const ItemVO* vo = item();
    if (engine::Text* t = ownTxt.get(); t && vo)
        t->setText(LM::getText("own_", {K4RItemUtil::getItemNum(vo->id)}));
}

void ItemRender::onDesc() {
    if (const ItemVO* vo = item()) Alert::create(vo->desc(), nullptr, nullptr, false);
}

void ItemRender::onBuy() {
    const ItemVO* vo = item();
    if (!vo || !K4RGlobalCookie::currentLeagueData()) return;
    // A balance equal to the price is enough: with a price of 100, 100 coins buy the item, while
    // 99 open the coin shop and nothing is charged.
    if (K4RCoinUtil::coin() < vo->price) {
        QuickShopView::create(ShopViewShowEnum::COIN, nullptr);
        return;
    }
    // The payment and the item are both booked before saveCurrentLeague() below, so that save
    // holds the two together.
    K4RCoinUtil::updateCoin(-vo->price, false);
    K4RItemUtil::addItem(vo->id, 1, false);
    AM::instance().logEvent("buy_item_" + std::to_string(vo->id));
    K4RGlobalCookie::saveCurrentLeague();
    SoundManager::playSound(SoundManager::pruchaseSuccess, 0, 0.6f, 1);
    refreshView();
}
