/*
 * Counts an offer down frame by frame and turns a key press or the timeout into a single answer.
 * Keys, timeout and outside callers all end in answer, where the closed check lets only the first
 * one through.
 */
#include "ui/CountdownViews.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void CountdownView::setUp(std::string question, float seconds, Callback callback) {
    _question = std::move(question);
    countdown = seconds;
    _left = seconds;
    _callback = std::move(callback);
    show();
}

void CountdownView::show() {
    // Rounded up, so 4.2 seconds left shows 5 and 0 never appears while time remains; the text is
    // rebuilt only when this number changes.
    const int seconds = static_cast<int>(std::ceil(_left));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    setText(_question + "  Y / N  (" + std::to_string(seconds) + ")");
}

void CountdownView::update() {
    if (closed()) return;
    _left -= engine::Time::unscaledDeltaTime();
    if (_left <= 0) {
        answer(false);
        return;
    }
    show();
}

void CountdownView::readKeys() {
    if (engine::Input::getKeyDown(engine::KeyCode::Y))
        answer(true);
    else if (engine::Input::getKeyDown(engine::KeyCode::N) ||
             engine::Input::getKeyDown(engine::KeyCode::Return))
        answer(false);
}

void CountdownView::answer(bool yes) {
    if (closed()) return;
    close();
    if (_callback) _callback(yes);
}
