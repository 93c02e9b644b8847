#pragma once
#include <functional>
#include <string>

#include "ui/StandInView.h"

// A stand-in screen with one button: Return (or a tap) closes it and runs what follows, by default the
// way back to the career hub. The result screens' payments and tables come with their real layouts.
class ContinueView : public StandInView {
public:
    // Closes the screen and runs what follows.
    void clickContinue();

protected:
    void setUp(std::string text, std::function<void()> next);
    void readKeys() override;

private:
    std::function<void()> _next;
};

// The result of a career match.
class MatchResultView : public ContinueView {
public:
    static MatchResultView* create();
};

// The experience gained after training.
class ExpAddView : public ContinueView {
public:
    static ExpAddView* create(bool canInteract);
    bool canInteract = true;
};

// Shown once the first kick is scored; the callback follows its close.
class FirstKickDoneView : public ContinueView {
public:
    static FirstKickDoneView* create(std::function<void()> onClose);
};
