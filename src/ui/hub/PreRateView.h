#pragma once
#include "engine/core/Component.h"

// The first question before the invitation to rate: a good answer leads to the invitation, a fine or bad
// one to the feedback form and ends all asking.
class PreRateView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/PreRateView";

    static PreRateView* create();

    void onGood();
    void onFine();
    void onBad();
    void close();

    void awake() override;

private:
    void toFeedback(const char* event);
};
