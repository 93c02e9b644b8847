#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

// The one part a quick shop shows.
enum class ShopViewShowEnum { COIN = 0, ITEM = 1, ENERGY = 2, GEM = 3 };

// The pop-up shop on the one part that sells what is missing. Several may be open at once (a shop
// opened from within a shop); the energy shop closes by itself once the energy is full.
class QuickShopView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/upgrade/QuickShopView";
    static constexpr const char* CLOSE_BTN = "Panel/closeBtn";
    static constexpr const char* CONTENT = "Panel/content";  // where the shop is placed

    // The quick shops open now, in opening order.
    static inline std::vector<engine::Ref<QuickShopView>> list;
    static void resetStatics() { list.clear(); }

    ShopViewShowEnum type = ShopViewShowEnum::COIN;
    std::function<void()> closeCB;

    static QuickShopView* create(ShopViewShowEnum type, std::function<void()> closeCB);
    // Closes every open quick shop, each with its close callback, so that whatever a shop switched off
    // when it opened comes back.
    static void removeAll();
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Event<>::Token _energyToken = 0;
    bool _closed = false;
};
