/*
 * Edits one line of UTF-8 text while it holds the focus. A press focuses the field, and update()
 * then adds each frame's typed characters and handles the keys. Return, Escape, deselection,
 * disabling or a loss of interactability all end the edit through deactivateInputField(), which
 * sends onEndEdit once per edit. refreshDisplay() brings the text, caret and placeholder in line
 * after a change.
 */
#include "engine/ui/InputField.h"

#include "engine/graphics/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::size_t codepoints(std::string_view s) {
    std::size_t n = 0, i = 0;
    while (i < s.size()) {
        nextCodepoint(s, i);
        ++n;
    }
    return n;
}

// Where the last code point of s starts.
std::size_t lastCodepointStart(std::string_view s) {
    std::size_t i = s.size();
    // Bytes of the form 10xxxxxx continue a character. For "a" and a two-byte character, i goes
    // from 3 to 2 and the result is 1.
    while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80)
        --i;
    return i > 0 ? i - 1 : 0;
}

}  // namespace

void InputField::setText(std::string_view text) {
    if (text == text_) return;
    setTextWithoutNotify(text);
    onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string_view text) {
    text_.assign(text);
    refreshDisplay();
}

void InputField::activateInputField() {
    if (focused_ || !isInteractable()) return;
    focused_ = true;
    refreshDisplay();
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls this again returns at once.
    focused_ = false;
    refreshDisplay();
    onEndEdit.invoke(text_);
}

void InputField::onEnable() {
    Selectable::onEnable();
    refreshDisplay();
}

void InputField::onDisable() {
    deactivateInputField();
    Selectable::onDisable();
}

void InputField::onPointerDown(PointerEventData& data) {
    Selectable::onPointerDown(data);
    activateInputField();
}

void InputField::onDeselect(PointerEventData&) {
    deactivateInputField();
}

bool InputField::append(std::string_view typed) {
    bool changed = false;
    std::size_t count = codepoints(text_);
    std::size_t i = 0;
    while (i < typed.size()) {
        std::size_t start = i;
        char32_t c = nextCodepoint(typed, i);
        if (c < 0x20 || c == 0x7F) continue;  // control characters come as keys
        // Counts the text already there. Text set by code may exceed the limit; it is kept, and
        // only typing stops.
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        text_.append(typed.substr(start, i - start));
        ++count;
        changed = true;
    }
    return changed;
}

void InputField::update() {
    if (!focused_) return;
    if (!isInteractable()) {
        deactivateInputField();
        return;
    }
    bool changed = append(Input::inputString());
    if (Input::getKeyDown(KeyCode::Backspace) && !text_.empty()) {
        text_.erase(lastCodepointStart(text_));
        changed = true;
    }
    if (changed) {
        refreshDisplay();
        onValueChanged.invoke(text_);
    }
    // Comes last so that onEndEdit carries what was typed in this same frame.
    if (Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::Escape)) deactivateInputField();
}

void InputField::refreshDisplay() {
    if (Text* t = textComponent.get()) {
        t->setRichText(false);
        shown_.assign(text_);
        // The caret goes only into the shown copy, so text() and the events never contain it.
        if (focused_) shown_ += '|';
        t->setText(shown_);
    }
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty() && !focused_);
}

}  // namespace engine
