#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The pop-up of the career's star points, from which the list of clubs and the points each asks for opens.
class StarPointsView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/StarPointsView";
    static constexpr const char* CLOSE_BTN = "Panel/closeBtn";
    static constexpr const char* CHECK_BTN = "Panel/checkBtn";

    engine::Ref<engine::Text> starPointsTxt;

    static StarPointsView* create();
    void onClose();
    void onCheck();

    void awake() override;
    void start() override;
};
