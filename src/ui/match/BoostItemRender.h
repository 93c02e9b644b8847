#pragma once
#include <functional>

#include "career/config/ItemVO.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/match/MatchScreen.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

// One boost item of the preparation screen: owned count and a toggle to take it into the match, or its
// price and a buy button.
class BoostItemRender : public MatchScreen {
public:
    static constexpr const char* LAYOUT = "ui/league/BoostItemRender";

    // A cell for the item under parent; onToggleItem hears (item, on) after every change of its toggle.
    static BoostItemRender* create(const ItemVO& item, engine::Transform* parent,
                                   std::function<void(const ItemVO&, bool)> onToggleItem);

    const ItemVO& data() const { return item_; }
    // Owned and chosen for the match.
    bool isOn() const;

    void refresh();
    void onToggle();
    void onBuy();
    void onDesc();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    int owned() const;
    void setToggle(bool on);

    ItemVO item_;
    std::function<void(const ItemVO&, bool)> onToggleItem_;
    engine::Event<>::Token coinToken_ = 0;
    bool subscribed_ = false;
    bool toggled_ = false;
    engine::Ref<engine::GameObject> ownObj_, toggleObj_, buyBtn_;
    engine::Ref<engine::Text> ownTxt_, nameTxt_, priceTxt_;
    engine::Ref<engine::Toggle> toggle_;
    engine::Ref<engine::Image> iconImg_;
};
