#pragma once
#include "engine/core/Ref.h"
#include "ui/economy/ShopPack.h"
#include "ui/framework/ARender.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A coin or gem pack of the shop (its data a ShopPack), bought through the store.
class PackRender : public ARender {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> amountTxt;
    engine::Ref<engine::Text> nameTxt;

    void refreshView() override;
    void onBuy();

    void awake() override;
};
