#include "ui/economy/QuickShopView.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "ui/framework/Callbacks.h"

QuickShopView* QuickShopView::create(ShopViewShowEnum type, std::function<void()> closeCB) {
    engine::World* world = engine::World::current();
    if (!world) return nullptr;
    auto* view = world->createObject("QuickShopView")->addComponent<QuickShopView>();
    view->type = type;
    view->closeCB = std::move(closeCB);
    return view;
}

void QuickShopView::removeAll() {
    for (engine::Ref<QuickShopView>& shop : std::vector<engine::Ref<QuickShopView>>(list)) {
        if (QuickShopView* s = shop.get()) s->world().destroy(s->gameObject());
    }
}

void QuickShopView::onClose() {
    world().destroy(gameObject());
    callOnce(closeCB);
}

void QuickShopView::awake() {
    list.emplace_back(this);
}

void QuickShopView::onDestroy() {
    std::erase_if(list, [this](const engine::Ref<QuickShopView>& s) { return !s || s.get() == this; });
    closeCB = nullptr;
}
