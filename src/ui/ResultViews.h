#pragma once
#include <functional>
#include <string>

#include "career/K4REventMatchVO.h"
#include "career/K4RFreeKickMatchVO.h"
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

// The result of an event match.
class EventMatchResultView : public ContinueView {
public:
    static EventMatchResultView* create(bool won, const K4REventMatchVO& match);
    bool won = false;
};

// The result of a free-kick challenge match.
class FreeKickMatchResultView : public ContinueView {
public:
    static FreeKickMatchResultView* create(bool won, const K4RFreeKickMatchVO& match);
    bool won = false;
};

// The end of a coin-kick run.
class KickCoinResultView : public ContinueView {
public:
    static KickCoinResultView* create();
};

// The end of a dart-kick run.
class KickDartResultView : public ContinueView {
public:
    static KickDartResultView* create();
};
