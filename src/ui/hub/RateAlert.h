#pragma once
#include "engine/core/Component.h"

// The invitation to rate the game in its store, with a rate button and a postpone button. The first
// postponement only remembers when it happened, so the hub may ask once more later; the second, or the
// rate button, ends all asking. On iOS the rate button only records the answer.
class RateAlert : public engine::Component {
public:
    static constexpr const char* LAYOUT = "commonui/RateAlert";
    static constexpr const char* CANCEL_BTN = "Panel/cancelBtn";

    static RateAlert* create();

    void onRate();
    void onClose();

    void awake() override;
    void start() override;
};
