#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/ARender.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One claim of the daily award's day strip; its data is the day number, 1 for the first cell.
class DayRender : public ARender {
public:
    static constexpr engine::Color DONE_COLOR = {0, 1, 0, 1};
    static constexpr engine::Color TODO_COLOR = {0, 0, 0, 1};

    engine::Ref<engine::Text> dayTxt;
    engine::Ref<engine::Image> doneImg;
    bool isFirst = true;
    // Set by the screen: an ad gift marks the day already claimed.
    bool forAdGift = false;

    int day() const;
    void awake() override;
    void start() override;
    void refreshView() override;
};
