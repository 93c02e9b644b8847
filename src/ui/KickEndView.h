#pragma once
#include <functional>

#include "ui/StandInView.h"

// The end screen of a kick, kept across scene loads so that an instant replay (a reload of the kick
// scene) returns to it. A stand-in: Return (or a tap) continues, R asks for the replay.
class KickEndView : public StandInView {
public:
    static KickEndView* create(std::function<void()> onContinue, std::function<void()> onReplay,
                               bool directlyShow);

    bool directlyShow = false;

    // Stops every sound, calls the continue callback and closes the screen.
    void clickContinue();
    // Calls the replay callback; the screen stays.
    void clickReplay();

protected:
    void readKeys() override;

private:
    std::function<void()> _onContinue;
    std::function<void()> _onReplay;
};
