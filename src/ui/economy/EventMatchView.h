#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The pop-up list of the five event matches, with the time to the next draw; once the time is out, a
// button draws the new ones.
class EventMatchView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/EventMatchView";
    static constexpr const char* CLOSE_BTN = "Panel/closeBtn";
    static constexpr int COUNT_EVERY = 30;  // frames

    engine::Ref<engine::Text> refreshTxt;
    engine::Ref<engine::GameObject> eventsObj;
    engine::Ref<engine::Button> refreshBtn;
    int frame = 0;

    static EventMatchView* create();
    void refreshView();
    void onManuRefresh();
    void onClose();

    void awake() override;
    void start() override;
    void update() override;
};

// "Refresh : hh:mm:ss" of the event list.
std::string eventRefreshText(double leftSeconds);
