#pragma once
#include <functional>
#include <string>

#include "ui/StandInView.h"

// The tutorial's message pop-up. A stand-in: its text, and Return (or a tap) closes it.
class TutoAlert : public StandInView {
public:
    static TutoAlert* create(std::string msg, std::function<void()> onCloseCB);

    std::string msg;
    std::function<void()> onCloseCB;

    // Removes the pop-up and calls the callback once.
    void close();

protected:
    void readKeys() override;
};
