/*
 * Opens a pop-up shop reduced to one part and keeps track of the open ones in a shared list.
 * awake() enters the view in the list and makes sure it contains a ShopView, start() picks the
 * visible part, and onDestroy() takes the view out again. Every close goes through onClose(),
 * which destroys the object and runs the close callback. An energy shop also listens for energy
 * changes.
 */
#include "ui/economy/QuickShopView.h"

#include <algorithm>
#include <utility>

#include "career/K4REnergyControler.h"
#include "career/K4RGlobalSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "ui/economy/EconomyLayouts.h"
#include "ui/economy/ShopView.h"
#include "ui/framework/Callbacks.h"

namespace {

void showPart(engine::GameObject* part, bool on) {
    if (part) part->setActive(on);
}

}  // namespace

QuickShopView* QuickShopView::create(ShopViewShowEnum type, std::function<void()> closeCB) {
    QuickShopView* view = EconomyLayouts::create<QuickShopView>(LAYOUT);
    if (!view) return nullptr;
    view->type = type;
    view->closeCB = std::move(closeCB);
    return view;
}

void QuickShopView::removeAll() {
    // Loops over a copy, because closing a shop leads to onDestroy(), which erases from the list,
    // and a close callback may open or close shops too.
    for (engine::Ref<QuickShopView>& shop : std::vector<engine::Ref<QuickShopView>>(list)) {
        if (QuickShopView* s = shop.get()) s->onClose();
    }
}

void QuickShopView::onClose() {
    if (_closed) return;
    // Set before the destroy and the callback, so a callback that calls onClose() again does
    // nothing.
    _closed = true;
    world().destroy(gameObject());
    callOnce(closeCB);
}

void QuickShopView::awake() {
    list.emplace_back(this);
    // Inactive children count in this search, so a layout that already holds a switched-off shop
    // doesn't get a second one.
    if (engine::Transform* content = transform()->find(CONTENT);
        content && !getComponentInChildren<ShopView>(true))
        EconomyLayouts::instantiate(ShopView::LAYOUT, content);
    if (engine::Transform* t = transform()->find(CLOSE_BTN))
        if (auto* b = t->gameObject()->getComponent<engine::Button>())
            b->onClick.add(whileAlive(this, [](QuickShopView& s) { s.onClose(); }));
}

void QuickShopView::start() {
    // The type is read here and not in awake(), since create() sets it only after the layout has
    // been made.
    if (ShopView* shop = getComponentInChildren<ShopView>(true)) {
        showPart(shop->coinPart.get(), type == ShopViewShowEnum::COIN);
        showPart(shop->itemPart.get(), type == ShopViewShowEnum::ITEM);
        showPart(shop->energyPart.get(), type == ShopViewShowEnum::ENERGY);
        showPart(shop->gemPart.get(), type == ShopViewShowEnum::GEM);
        showPart(shop->otherPart.get(), false);
    }
    if (type != ShopViewShowEnum::ENERGY) return;
    _energyToken = K4RGlobalSession::instance()->onEnergyChange.add(whileAlive(this, [](QuickShopView& s) {
        if (K4REnergyControler::currentEnergy() >= K4REnergyControler::TOTAL_ENERGY()) s.onClose();
    }));
}

void QuickShopView::onDestroy() {
    // Also drops entries whose shop no longer exists.
    std::erase_if(list, [this](const engine::Ref<QuickShopView>& s) { return !s || s.get() == this; });
    // The session may be gone before the shop, so its existence is checked first.
    if (K4RGlobalSession::hasInstance()) K4RGlobalSession::instance()->onEnergyChange.remove(_energyToken);
    closeCB = nullptr;
}
