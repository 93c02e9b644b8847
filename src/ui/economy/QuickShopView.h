#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

enum class ShopViewShowEnum { COIN = 0, ITEM = 1, ENERGY = 2, GEM = 3 };

// The quick shop, opened on the part that sells what is missing. Until its screen is built: the view, its
// list of open shops and its close, as an empty object.
class QuickShopView : public engine::Component {
public:
    // The quick shops open now, in opening order.
    static inline std::vector<engine::Ref<QuickShopView>> list;

    ShopViewShowEnum type = ShopViewShowEnum::COIN;
    std::function<void()> closeCB;

    static QuickShopView* create(ShopViewShowEnum type, std::function<void()> closeCB);
    static void removeAll();
    void onClose();

    void awake() override;
    void onDestroy() override;
};
