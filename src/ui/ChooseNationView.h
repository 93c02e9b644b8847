#pragma once
#include <functional>

#include "ui/StandInView.h"

// The nation chooser of a new career. A stand-in: the configured nations in turn, Return (or a tap)
// takes the one shown; there is no follow-up screen, so the callback follows the choice at once.
class ChooseNationView : public StandInView {
public:
    static ChooseNationView* create(std::function<void()> onChoosed);

    // Stores the nation (the settings' and the new career's) and calls the callback.
    void choose(int nation);
    const StandInChoice& choices() const { return _choice; }

    void start() override;

protected:
    void readKeys() override;

private:
    void show();

    std::function<void()> _onChoosed;
    StandInChoice _choice;
};
