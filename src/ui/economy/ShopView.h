#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The shop: coins, items, energy and gems. The hub's shop page shows it whole; a quick shop shows one
// part of it.
class ShopView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/upgrade/ShopView";
    // The list of item cells inside the item part.
    static constexpr const char* ITEM_LIST = "list/Viewport/Content";

    engine::Ref<engine::GameObject> coinPart;
    engine::Ref<engine::GameObject> itemPart;
    engine::Ref<engine::GameObject> energyPart;
    engine::Ref<engine::GameObject> gemPart;
    engine::Ref<engine::GameObject> otherPart;
    // 1 puts the item part first among its siblings.
    int topDex = 0;

    static ShopView* create(int topDex);
    void refreshView();

    void start() override;
};
