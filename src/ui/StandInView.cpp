/*
 * Supplies the base for text-only screens and a wrapping choice list driven by keys. lateUpdate
 * calls the view's readKeys until close sets the flag. Text is kept in the view and passed on to
 * the attached face when there is one.
 */
#include "ui/StandInView.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

bool StandInChoice::readKeys() {
    const int n = static_cast<int>(options.size());
    if (n == 0) return false;
    int step = 0;
    if (engine::Input::getKeyDown(engine::KeyCode::RightArrow)) step = 1;
    if (engine::Input::getKeyDown(engine::KeyCode::LeftArrow)) step = -1;
    if (step == 0) return false;
    // Adding n before the second remainder keeps the index in range: with 3 options, left from 0
    // gives (-1 + 3) % 3 = 2.
    index = ((index + step) % n + n) % n;
    return true;
}

const StandInChoice::Option* StandInChoice::current() const {
    if (index < 0 || index >= static_cast<int>(options.size())) return nullptr;
    return &options[static_cast<std::size_t>(index)];
}

void StandInView::awake() {
    _face = StandInText::attach(*gameObject());
}

void StandInView::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    if (_face) _face->setText(_text);
    engine::Log::debug(name() + ": " + _text);
}

void StandInView::close() {
    if (_closed) return;
    // Set at once, so keys stop being read although the object outlives this call.
    _closed = true;
    engine::destroy(gameObject());
}

bool StandInView::confirmPressed() {
    return engine::Input::getKeyDown(engine::KeyCode::Return) || engine::Input::getMouseButtonUp(0);
}

void StandInView::lateUpdate() {
    if (!_closed) readKeys();
}
