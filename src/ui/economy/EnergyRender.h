#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/economy/EnergyRules.h"
#include "ui/framework/ARender.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A refill cell of the shop's energy part: one point or a full refill for coins, or three points for a
// rewarded video. Placed in the layout (no list feeds it); it redraws on every energy change, and a
// redraw only ever hides it.
class EnergyRender : public ARender {
public:
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::Text> priceTxt;
    engine::Ref<engine::Text> refillTxt;
    BuyEnergyEnum type = BuyEnergyEnum::ONE;
    bool _destroyed = false;

    // Coins for one point in the career's current league.
    static int energyPrice();

    void refreshView() override;
    void onBuy();
    void onBuyOne();
    void onBuyFull();
    void onAD();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // Coins short: the screen around the cell goes dark while the coin shop is open.
    void openCoinShop();
    void bought(int points, int coins);

    engine::Event<>::Token _energyToken = 0;
};
