#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The gems owned, with a button to the gem shop and one to what gems are for.
class BuyGemRender : public engine::Component {
public:
    static constexpr const char* BUY_BTN = "buyBtn";
    static constexpr const char* DESC_BTN = "descBtn";

    engine::Ref<engine::Text> ownTxt;

    void refreshText();
    void onBuy();
    void onDesc();

    void awake() override;
    void start() override;
};
