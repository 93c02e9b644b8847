#pragma once
#include <functional>

#include "ui/StandInView.h"

// The end screen of a kick, kept across scene loads so that an instant replay (a reload of the kick
// scene) returns to it. A stand-in: Return (or a tap) continues, R asks for the replay, S saves it.
class KickEndView : public StandInView {
public:
    static KickEndView* create(std::function<void()> onContinue, std::function<void()> onReplay,
                               bool directlyShow);

    bool directlyShow = false;

    // Stops every sound, calls the continue callback and closes the screen.
    void clickContinue();
    // Calls the replay callback; the screen stays.
    void clickReplay();
    // Saves the recording in the background within the slot's limit; continuing waits for the answer.
    void saveReplay();
    bool isSaving() const { return _saving; }

protected:
    void readKeys() override;

private:
    std::function<void()> _onContinue;
    std::function<void()> _onReplay;
    bool _saving = false;
};
