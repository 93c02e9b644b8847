#pragma once
#include <functional>
#include <string>

#include "ui/StandInView.h"

// A stand-in offer that answers its callback once: yes on Y (or through answer), no on N or Return,
// and no when its countdown in real seconds runs out.
class CountdownView : public StandInView {
public:
    using Callback = std::function<void(bool)>;

    float countdown = 5;  // seconds
    float leftTime() const { return _left; }

    // Closes the offer and gives the callback its answer.
    void answer(bool yes);

    void update() override;

protected:
    void setUp(std::string question, float seconds, Callback callback);
    void readKeys() override;

private:
    void show();

    std::string _question;
    Callback _callback;
    float _left = 0;
    int _shownSeconds = -1;
};
