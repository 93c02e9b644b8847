#pragma once
#include "engine/core/Component.h"

// The talent screen: one cell a talent, in table order; opening it unlocks every talent whose rule now
// holds (the records reach the file with the career's next save).
class TalentsView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/upgrade/TalentsView";
    static constexpr const char* CLOSE_BTN = "Panel/closeBtn";

    int newID = 0;  // does not change what the screen shows

    static TalentsView* create(int newID);
    void onClose();

    void awake() override;
    void start() override;
};

// Unlocks (without saving) every talent that is newly unlocked.
void unlockNewTalents();
