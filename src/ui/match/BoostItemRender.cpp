/*
 * Runs one item's cell: refresh draws it from the owned count, and onToggle and onBuy change the
 * choice and report it through onToggleItem_. The count is read from K4RItemUtil each time, while
 * the choice lives only in toggled_. A coin change redraws the cell, since start subscribes to the
 * session and onDestroy takes that back.
 */
#include "ui/match/BoostItemRender.h"

#include "career/K4RCoinUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RItemUtil.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "services/AM.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/economy/QuickShopView.h"
#include "ui/framework/Alert.h"

using namespace screen_parts;

BoostItemRender* BoostItemRender::create(const ItemVO& item, engine::Transform* parent,
                                         std::function<void(const ItemVO&, bool)> onToggleItem) {
    engine::GameObject* root = UiLayouts::instantiate(LAYOUT, parent);
    if (!root) return nullptr;
    auto* cell = root->addComponent<BoostItemRender>();
    cell->item_ = item;
    cell->onToggleItem_ = std::move(onToggleItem);
    cell->refresh();
    return cell;
}

void BoostItemRender::awake() {
    ownObj_ = object(*this, "ownTxt");
    ownTxt_ = part<engine::Text>(*this, "ownTxt");
    toggleObj_ = object(*this, "toggle");
    toggle_ = part<engine::Toggle>(*this, "toggle");
    buyBtn_ = object(*this, "buyBtn");
    nameTxt_ = part<engine::Text>(*this, "nameTxt");
    priceTxt_ = part<engine::Text>(*this, "buyBtn/priceTxt");
    iconImg_ = part<engine::Image>(*this, "icon");
    onClick(this, "buyBtn", &BoostItemRender::onBuy);
    onClick(this, "descBtn", &BoostItemRender::onDesc);
    onClick(this, "cellBtn", &BoostItemRender::onToggle);
}

void BoostItemRender::start() {
    if (K4RGlobalSession* session = K4RGlobalSession::instance()) {
        // The handler holds a bare this, so the token must be removed before the cell goes.
        coinToken_ = session->onCoinChange.add([this] { refresh(); });
        subscribed_ = true;
    }
    refresh();
}

void BoostItemRender::onDestroy() {
    // Asks hasInstance first, as the session may already be gone at teardown.
    if (subscribed_ && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onCoinChange.remove(coinToken_);
}

int BoostItemRender::owned() const {
    return K4RItemUtil::getItemNum(item_.id);
}

bool BoostItemRender::isOn() const {
    // toggled_ is not reset when the last item is used up, so the count is checked as well.
    return owned() > 0 && toggled_;
}

void BoostItemRender::setToggle(bool on) {
    toggled_ = on;
    // Set without notifying, so listeners on the widget do not take this for a tap.
    if (engine::Toggle* toggle = toggle_.get()) toggle->setIsOnWithoutNotify(on);
}

void BoostItemRender::refresh() {
    if (item_.deprecated) {
        gameObject()->setActive(false);
        return;
    }
    // One count decides the layout: 0 shows the price and buy button, 1 or more the owned count
    // and toggle.
    const int n = owned();
    show(ownObj_, n > 0);
    show(toggleObj_, n > 0);
    show(buyBtn_, n <= 0);
    setText(nameTxt_, item_.name());
    setText(priceTxt_, std::to_string(item_.price));
    setText(ownTxt_, LM::getText("own_") + std::to_string(n));
    if (engine::Image* image = iconImg_.get()) image->loadSprite(item_.iconPath());
}

void BoostItemRender::onToggle() {
    if (owned() <= 0) return;
    setToggle(!toggled_);
    if (onToggleItem_) onToggleItem_(item_, toggled_);
}

void BoostItemRender::onBuy() {
    // Exactly the price is enough: 100 coins buy an item costing 100, 99 open the coin shop and
    // change nothing.
    if (K4RCoinUtil::coin() < item_.price) {
        QuickShopView::create(ShopViewShowEnum::COIN, {});
        return;
    }
    K4RCoinUtil::updateCoin(-item_.price, false);
    K4RItemUtil::addItem(item_.id, 1, false);
    AM::instance().logEvent("buy_item_" + std::to_string(item_.id));
    // Saved after both the payment and the item, so the two are written together.
    K4RGlobalCookie::saveCurrentLeague();
    refresh();
    // A bought item is chosen at once, and the listener is told just as after a tap.
    setToggle(true);
    if (onToggleItem_) onToggleItem_(item_, true);
    SoundManager::playSound("pruchaseSuccess", 0, 0.6f, 1);
}

void BoostItemRender::onDesc() {
    Alert::create(item_.name() + " - " + item_.desc(), {}, {}, false);
}
