#pragma once
#include "ui/StandInView.h"

// The first-club chooser of a new career. A stand-in: the clubs of the chosen nation's lowest league (of
// every lowest league when the nation has none) in turn, Return (or a tap) takes the one shown. The hub
// then finds no current career and creates it with the choices.
class ChooseFirstClubView : public StandInView {
public:
    static ChooseFirstClubView* create();

    // Records the club for the new career and goes to the hub.
    void choose(int club);
    const StandInChoice& choices() const { return _choice; }

    void start() override;

protected:
    void readKeys() override;

private:
    void show();

    StandInChoice _choice;
};
