#pragma once
#include "engine/core/Ref.h"
#include "ui/framework/ARender.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
struct ItemVO;

// A boost item of the shop (its data a const ItemVO*): bought one at a time for coins.
class ItemRender : public ARender {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> ownTxt;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> priceTxt;
    engine::Ref<engine::Button> descBtn;

    const ItemVO* item() const;
    void refreshView() override;
    void refreshNum();
    void onBuy();
    void onDesc();

    void awake() override;
};
